#pragma once
// Plain key-value preferences (integers and texts) in <directory>/prefs.sqlite.
// Writes are cached and visible to reads at once; Flush (or destruction) saves them together.
#include <memory>
#include <string>
#include <string_view>

#include "engine/store/Durability.h"

namespace lh {

class KeyValueFile;

class PlainStore {
public:
    // The store's file name inside its directory.
    static constexpr std::string_view FileName = "prefs.sqlite";

    // Opens the store in an existing directory; an unusable file is logged and the store then
    // works in memory only. Preferences are rewritten often and survive a killed process.
    explicit PlainStore(std::string_view directory, Durability durability = Durability::Crash);
    // Flushes pending writes.
    ~PlainStore();
    PlainStore(const PlainStore&) = delete;
    PlainStore& operator=(const PlainStore&) = delete;

    // The integer under the key, or the default when missing or holding a text.
    int GetInt(std::string_view key, int defaultValue = 0) const;
    void SetInt(std::string_view key, int value);
    // The text under the key, or the default when missing or holding an integer.
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    void SetString(std::string_view key, std::string_view value);
    // True when the key holds an integer or a text.
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();
    // Saves every write since the last flush in one transaction.
    void Flush();
    // False when the file could not be opened and values live in memory only.
    bool IsPersistent() const;

private:
    std::unique_ptr<KeyValueFile> _file;
};

}  // namespace lh
