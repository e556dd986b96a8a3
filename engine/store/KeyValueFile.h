#pragma once
// Internal to engine_store: one SQLite file of key -> value rows behind an in-memory cache.
// Reads come from the cache; writes stay in it until Flush commits them in one transaction,
// so a killed process leaves every row at its last committed value.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <variant>

#include "engine/store/Durability.h"

namespace lh {

class KeyValueFile {
public:
    // A row holds a 32-bit integer or a byte string.
    using Value = std::variant<int, std::string>;

    // Opens (creating when missing) the file and loads its rows; flushes are synced as
    // `durability` says. A file that cannot be used is logged and left untouched, and the
    // cache then lives in memory only.
    explicit KeyValueFile(std::string path, Durability durability = Durability::PowerLoss);
    // Flushes pending writes.
    ~KeyValueFile();
    KeyValueFile(const KeyValueFile&) = delete;
    KeyValueFile& operator=(const KeyValueFile&) = delete;

    // The cached value or null.
    const Value* Find(std::string_view key) const;
    void Set(std::string_view key, Value value);
    void Erase(std::string_view key);
    void EraseAll();
    // Commits every change since the last flush in one transaction; a failed commit is logged
    // and its changes are kept for the next flush.
    void Flush();
    // False when the file could not be opened and nothing reaches disk.
    bool IsPersistent() const { return _db != nullptr; }
    // True when the file could only be read: its values are there, changes stay in memory.
    bool IsReadOnly() const { return _readOnly; }
    const std::string& Path() const { return _path; }

private:
    struct Connection;
    bool Open();
    bool OpenReadOnly();
    bool Load();
    bool Commit();

    std::string _path;
    Durability _durability;
    std::unique_ptr<Connection> _db;
    std::map<std::string, Value, std::less<>> _entries;
    std::set<std::string, std::less<>> _changed;
    bool _eraseAll = false;
    bool _readOnly = false;
};

}  // namespace lh
