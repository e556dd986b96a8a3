/*
 * Reduces a locale string to one of the game's language codes, sets that language on the manager
 * and serves texts from the legacy table. Until Initialize has run, GetText reads whichever
 * language the manager already had. The first object constructed holds the instance pointer until
 * it is destroyed, and an object created meanwhile does not take over afterwards.
 */
#include "game/services/Localizator.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "engine/base/Str.h"
#include "engine/core/Log.h"
#include "game/services/LanguageManager.h"

namespace lh {
namespace {

// The language part of a locale ("ru" of "ru_RU.UTF-8"), in lower case.
std::string LowerPrefix(std::string_view locale) {
    // "pt-BR" gives "pt"; with no separator the search returns npos and the whole string is kept.
    std::string code(locale.substr(0, locale.find_first_of("_-.@")));
    std::transform(code.begin(), code.end(), code.begin(), [](unsigned char c) { return std::tolower(c); });
    return code;
}

}  // namespace

Localizator::Localizator(LanguageManager& manager, std::string language)
    : language(std::move(language)), _manager(manager) {
    if (!_instance) _instance = this;
}

Localizator::~Localizator() {
    if (_instance == this) _instance = nullptr;
}

void Localizator::Initialize() {
    if (_instance != this) return;
    // A language set by hand gets a warning when it is unknown, while an unknown system language
    // falls back to English silently.
    std::string chosen = language.empty() ? ChosenLanguage() : RequestedLanguage(language);
    _manager.SetLanguage(chosen);
    Log::Debug(Cat("Language: ", chosen));
}

std::string Localizator::ChosenLanguage() const {
    return LanguageCode(language.empty() ? SystemLanguage() : language);
}

std::string Localizator::GetText(const std::string& key) const {
    const std::string* text = _manager.Find(LegacyTableName, key);
    // An empty translation counts as missing, so the key is shown instead of a blank.
    return text && !text->empty() ? *text : key;
}

std::string Localizator::LanguageCode(std::string_view systemLanguage) {
    const std::string code = LowerPrefix(systemLanguage);
    for (const char* known : {"ru", "de", "fr", "pl", "es"})
        if (code == known) return code;
    return "en";
}

std::string Localizator::RequestedLanguage(std::string_view code) {
    std::string chosen = LanguageCode(code);
    // "it_IT" yields "en" against the prefix "it" and warns; "en_GB" yields "en" on both sides and
    // does not.
    if (chosen != LowerPrefix(code)) {
        std::string known;
        for (const std::string& l : LanguageManager::Languages()) known += (known.empty() ? "" : ", ") + l;
        Log::Warning(Cat("Unknown language '", code, "': the texts are in English (languages: ", known, ")"));
    }
    return chosen;
}

std::string Localizator::SystemLanguage() {
    // The order matters: LC_ALL overrides the other two. A variable set to nothing is passed over.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value && *value) return value;
    }
    return "";
}

}  // namespace lh
