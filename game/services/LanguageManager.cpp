/*
 * Parses a table's JSON into one sorted map per language and answers text lookups from those maps.
 * LoadTable checks the text and hands each language to SetTable, the one place that writes the
 * tables; GetTable does the two-level search that Find builds on. Find looks only in the current
 * language, so a missing text comes back as null and the fallback is left to the caller.
 */
#include "game/services/LanguageManager.h"

#include "engine/base/Str.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/serialization/Json.h"

namespace lh {

const std::vector<std::string>& LanguageManager::Languages() {
    static const std::vector<std::string> languages = {"en", "ru", "de", "fr", "pl", "es"};
    return languages;
}

bool LanguageManager::LoadTable(Resources& resources, const std::string& tableName) {
    const std::string path = "strings/" + tableName + ".json";
    std::string text;
    if (!resources.LoadText(path, text)) return false;
    Json json;
    std::string error;
    // An array or a bare number parses without error, hence the separate test for an object.
    if (!ParseJson(text, json, &error) || !json.is_object()) {
        Log::Error(Cat("String table ", path, " is not a JSON object: ", error));
        return false;
    }
    // A bad language or entry is skipped on its own, and the call still returns true. Languages
    // absent from the file keep what an earlier load stored.
    for (const auto& [language, entries] : json.items()) {
        if (!entries.is_object()) {
            Log::Error(Cat("String table ", path, ": language '", language, "' is not an object"));
            continue;
        }
        Table table;
        for (const auto& [key, value] : entries.items()) {
            if (value.is_string())
                table[key] = value.get<std::string>();
            else
                Log::Warning(Cat("String table ", path, ": ", language, ".", key, " is not a text"));
        }
        SetTable(tableName, language, std::move(table));
    }
    return true;
}

// The assignment destroys the old entries, so pointers Find returned for this table and language
// must not be used afterwards.
void LanguageManager::SetTable(const std::string& tableName, const std::string& language, Table entries) {
    _tables[tableName][language] = std::move(entries);
}

// Searches with find rather than operator[], so asking for an unknown table or language does not
// create an empty one.
const LanguageManager::Table* LanguageManager::GetTable(std::string_view tableName,
                                                        std::string_view language) const {
    auto table = _tables.find(tableName);
    if (table == _tables.end()) return nullptr;
    auto entries = table->second.find(language);
    return entries == table->second.end() ? nullptr : &entries->second;
}

// The order comes from the map. A language whose object in the file is empty is listed too,
// because SetTable stores its empty table.
std::vector<std::string> LanguageManager::TableLanguages(std::string_view tableName) const {
    std::vector<std::string> out;
    auto table = _tables.find(tableName);
    if (table != _tables.end())
        for (const auto& [language, entries] : table->second) out.push_back(language);
    return out;
}

const std::string* LanguageManager::Find(std::string_view tableName, std::string_view key) const {
    const Table* table = GetTable(tableName, _language);
    if (!table) return nullptr;
    auto it = table->find(key);
    return it == table->end() ? nullptr : &it->second;
}

}  // namespace lh
