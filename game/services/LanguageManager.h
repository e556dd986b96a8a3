#pragma once
// The game's localization package: string tables (one per name and language, key -> text) read
// from "strings/<table>.json" ({"en": {"key": "text", ...}, "ru": {...}, ...}) and the language
// the texts are shown in. The application installs one as the active manager for the run.
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace lh {

class Resources;

class LanguageManager {
public:
    using Table = std::map<std::string, std::string, std::less<>>;

    // The language shown until another is chosen.
    static constexpr std::string_view DefaultLanguage = "en";
    // The languages the game ships texts in.
    static const std::vector<std::string>& Languages();

    // The manager lookups go through (GameText, Localizator), or null.
    static LanguageManager* Active() { return _active; }
    // Makes a manager (or none) the active one; it must outlive its term.
    static void SetActive(LanguageManager* manager) { _active = manager; }

    // Reads the table file of that name; false (logged) when it is missing or not a table file.
    bool LoadTable(Resources& resources, const std::string& tableName);
    // Sets one language's entries of a table (replacing what it had).
    void SetTable(const std::string& tableName, const std::string& language, Table entries);
    // The entries of one language of a table, or null.
    const Table* GetTable(std::string_view tableName, std::string_view language) const;
    // The languages a table has entries for, sorted.
    std::vector<std::string> TableLanguages(std::string_view tableName) const;

    const std::string& Language() const { return _language; }
    void SetLanguage(std::string language) { _language = std::move(language); }
    // The text of the key in the table of the current language, or null.
    const std::string* Find(std::string_view tableName, std::string_view key) const;

private:
    static inline LanguageManager* _active = nullptr;
    // Table name -> language -> entries.
    std::map<std::string, std::map<std::string, Table, std::less<>>, std::less<>> _tables;
    std::string _language{DefaultLanguage};
};

}  // namespace lh
