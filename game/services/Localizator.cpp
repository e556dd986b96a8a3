#include "game/services/Localizator.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "engine/base/Str.h"
#include "engine/core/Log.h"
#include "game/services/LanguageManager.h"

namespace lh {

Localizator::Localizator(LanguageManager& manager, std::string language)
    : language(std::move(language)), _manager(manager) {
    if (!_instance) _instance = this;
}

Localizator::~Localizator() {
    if (_instance == this) _instance = nullptr;
}

void Localizator::Initialize() {
    if (_instance != this) return;
    std::string chosen = ChosenLanguage();
    _manager.SetLanguage(chosen);
    Log::Info(Cat("Language: ", chosen));
}

std::string Localizator::ChosenLanguage() const {
    return LanguageCode(language.empty() ? SystemLanguage() : language);
}

std::string Localizator::GetText(const std::string& key) const {
    const std::string* text = _manager.Find(LegacyTableName, key);
    return text && !text->empty() ? *text : key;
}

std::string Localizator::LanguageCode(std::string_view systemLanguage) {
    std::string code(systemLanguage.substr(0, systemLanguage.find_first_of("_-.@")));
    std::transform(code.begin(), code.end(), code.begin(), [](unsigned char c) { return std::tolower(c); });
    for (const char* known : {"ru", "de", "fr", "pl", "es"})
        if (code == known) return code;
    return "en";
}

std::string Localizator::SystemLanguage() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value && *value) return value;
    }
    return "";
}

}  // namespace lh
