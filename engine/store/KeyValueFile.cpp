#include "engine/store/KeyValueFile.h"

#include <sqlite3.h>

#include <limits>

#include "engine/base/Str.h"
#include "engine/core/Log.h"

namespace lh {

struct KeyValueFile::Connection {
    sqlite3* db = nullptr;
    sqlite3_stmt* upsert = nullptr;
    sqlite3_stmt* erase = nullptr;
    sqlite3_stmt* eraseAll = nullptr;

    ~Connection() {
        sqlite3_finalize(upsert);
        sqlite3_finalize(erase);
        sqlite3_finalize(eraseAll);
        sqlite3_close_v2(db);
    }
    bool Exec(const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }
    bool Prepare(const char* sql, sqlite3_stmt** stmt) {
        return sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, stmt, nullptr) == SQLITE_OK;
    }
    // Runs a prepared statement to completion and readies it for the next use.
    static bool Run(sqlite3_stmt* stmt) {
        const bool done = sqlite3_step(stmt) == SQLITE_DONE;
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
        return done;
    }
};

KeyValueFile::KeyValueFile(std::string path) : _path(std::move(path)) {
    if (Open()) return;
    const char* reason = _db && _db->db ? sqlite3_errmsg(_db->db) : "out of memory";
    Log::Error(Cat("Preference file '", _path, "' could not be opened (", reason,
                   "); its values stay in memory only"));
    _db.reset();
    _entries.clear();
}

KeyValueFile::~KeyValueFile() {
    Flush();
}

bool KeyValueFile::Open() {
    _db = std::make_unique<Connection>();
    if (sqlite3_open_v2(_path.c_str(), &_db->db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK)
        return false;
    sqlite3_busy_timeout(_db->db, 2000);
    // WAL with NORMAL sync keeps every commit across a killed process; only power loss may drop
    // the latest commits, and even then the file stays consistent.
    return _db->Exec("PRAGMA journal_mode=WAL") && _db->Exec("PRAGMA synchronous=NORMAL") &&
           _db->Exec("CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY NOT NULL, value NOT NULL)") &&
           _db->Prepare(
               "INSERT INTO entries (key, value) VALUES (?1, ?2) "
               "ON CONFLICT (key) DO UPDATE SET value = excluded.value",
               &_db->upsert) &&
           _db->Prepare("DELETE FROM entries WHERE key = ?1", &_db->erase) &&
           _db->Prepare("DELETE FROM entries", &_db->eraseAll) && Load();
}

bool KeyValueFile::Load() {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(_db->db, "SELECT key, value FROM entries", -1, &stmt, nullptr) != SQLITE_OK)
        return false;
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        const auto* keyText = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        std::string key(keyText ? keyText : "", sqlite3_column_bytes(stmt, 0));
        const int type = sqlite3_column_type(stmt, 1);
        if (type == SQLITE_INTEGER) {
            const sqlite3_int64 number = sqlite3_column_int64(stmt, 1);
            if (number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max()) {
                _entries.emplace(std::move(key), static_cast<int>(number));
                continue;
            }
        } else if (type == SQLITE_BLOB || type == SQLITE_TEXT) {
            const auto* bytes = static_cast<const char*>(sqlite3_column_blob(stmt, 1));
            _entries.emplace(std::move(key), std::string(bytes ? bytes : "", sqlite3_column_bytes(stmt, 1)));
            continue;
        }
        Log::Warning(Cat("Preference file '", _path, "' holds an unreadable value for key '", key,
                         "'; it is ignored"));
    }
    sqlite3_finalize(stmt);
    return rc == SQLITE_DONE;
}

const KeyValueFile::Value* KeyValueFile::Find(std::string_view key) const {
    const auto it = _entries.find(key);
    return it == _entries.end() ? nullptr : &it->second;
}

void KeyValueFile::Set(std::string_view key, Value value) {
    _entries.insert_or_assign(std::string(key), std::move(value));
    _changed.emplace(key);
}

void KeyValueFile::Erase(std::string_view key) {
    const auto it = _entries.find(key);
    if (it == _entries.end()) return;
    _entries.erase(it);
    _changed.emplace(key);
}

void KeyValueFile::EraseAll() {
    _entries.clear();
    _changed.clear();
    _eraseAll = true;
}

void KeyValueFile::Flush() {
    if (!_eraseAll && _changed.empty()) return;
    if (_db && !Commit()) return;
    _changed.clear();
    _eraseAll = false;
}

bool KeyValueFile::Commit() {
    if (!_db->Exec("BEGIN IMMEDIATE")) return false;
    bool ok = !_eraseAll || Connection::Run(_db->eraseAll);
    for (auto key = _changed.begin(); ok && key != _changed.end(); ++key) {
        const auto it = _entries.find(*key);
        sqlite3_stmt* stmt = it == _entries.end() ? _db->erase : _db->upsert;
        sqlite3_bind_text(stmt, 1, key->data(), static_cast<int>(key->size()), SQLITE_STATIC);
        if (it != _entries.end()) {
            if (const int* number = std::get_if<int>(&it->second)) {
                sqlite3_bind_int(stmt, 2, *number);
            } else {
                const std::string& bytes = std::get<std::string>(it->second);
                sqlite3_bind_blob(stmt, 2, bytes.data(), static_cast<int>(bytes.size()), SQLITE_STATIC);
            }
        }
        ok = Connection::Run(stmt);
    }
    if (ok && _db->Exec("COMMIT")) return true;
    // Take the failure's message first: rolling back replaces it.
    const std::string reason = sqlite3_errmsg(_db->db);
    _db->Exec("ROLLBACK");
    Log::Error(Cat("Preference file '", _path, "' could not be saved (", reason,
                   "); the changes are kept for the next flush"));
    return false;
}

}  // namespace lh
