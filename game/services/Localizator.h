#pragma once
// Translates texts typed into the older scene objects: the text itself is the key of the legacy
// string table. It chooses the language of the run (its own `language` when set, else the
// system's) and switches the localization package to it when it starts. One per run: a second
// one stays inert while the first lives.
#include <string>
#include <string_view>

#include "engine/di/IInitializable.h"

namespace lh {

class LanguageManager;

class Localizator : public IInitializable {
public:
    // The legacy table of translations keyed by the original (English) text.
    static constexpr std::string_view LegacyTableName = "LegacyStrings";

    // The manager must outlive the localizator. `language` is the chosen code (empty: the system's).
    explicit Localizator(LanguageManager& manager, std::string language = "");
    ~Localizator() override;
    Localizator(const Localizator&) = delete;
    Localizator& operator=(const Localizator&) = delete;

    // The localizator of the run, or null.
    static Localizator* Instance() { return _instance; }

    // Designer-set language code; empty chooses by the system language.
    std::string language;

    // Switches the localization package to the language of the run.
    void Initialize() override;
    // The language of the run: `language` when set, else the system's.
    std::string ChosenLanguage() const;
    // The translation of a typed text in the current language, or the text itself.
    std::string GetText(const std::string& key) const;

    // The game's language for a system language: "ru", "de", "fr", "pl", "es", any other "en"
    // (a locale such as "ru_RU.UTF-8" counts by its first part).
    static std::string LanguageCode(std::string_view systemLanguage);
    // The game's language for a code asked for (--lang): LanguageCode's answer, with a warning
    // when the game has no texts in that language and so shows English.
    static std::string RequestedLanguage(std::string_view code);
    // The system language from the environment (LC_ALL, LC_MESSAGES, LANG), empty when unset.
    static std::string SystemLanguage();

private:
    static inline Localizator* _instance = nullptr;
    LanguageManager& _manager;
};

}  // namespace lh
