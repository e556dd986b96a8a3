/*
 * Keeps a map of keys to values in memory and saves its changes to one SQLite table. The
 * constructor opens the database and loads the rows; Find reads only the map, while Set, Erase and
 * EraseAll change the map and note what has to be written. Flush hands these notes to Commit,
 * which looks up each noted key in the map and writes its current value, or deletes the row when
 * the key is gone. A null _db means memory only: Flush then just drops the notes.
 */
#include "engine/store/KeyValueFile.h"

#include <sqlite3.h>

#include <filesystem>
#include <limits>

#include "engine/base/Str.h"
#include "engine/core/Log.h"
#include "engine/sqlite/SqliteConnection.h"

namespace lh {
namespace {

using Sql = SqliteConnection;

Sql::Sync SyncOf(Durability durability) {
    switch (durability) {
        case Durability::PowerLoss:
            return Sql::Sync::Full;
        case Durability::Crash:
            return Sql::Sync::Normal;
        case Durability::None:
            return Sql::Sync::Off;
    }
    // A value that matches no case gets the same sync as PowerLoss.
    return Sql::Sync::Full;
}

}  // namespace

// The open database with the statements Commit reuses for each flush. Open prepares them; under
// OpenReadOnly they stay null, as that connection is dropped right after loading.
struct KeyValueFile::Connection {
    Connection(const std::string& path, SqliteConnection::Mode mode, Durability durability)
        : file(path, mode, SyncOf(durability)) {}

    SqliteConnection file;
    sqlite3_stmt* upsert = nullptr;
    sqlite3_stmt* erase = nullptr;
    sqlite3_stmt* eraseAll = nullptr;
};

KeyValueFile::KeyValueFile(std::string path, Durability durability)
    : _path(std::move(path)), _durability(durability) {
    if (Open()) return;
    // The message belongs to the connection, so it is taken before the reset.
    const std::string error = _db->file.Error();
    _db.reset();
    // Load may have added rows before it failed, and its emplace would keep them over the ones
    // OpenReadOnly reads next.
    _entries.clear();
    // A file that cannot be written (a read-only directory) still shows what it holds.
    if (std::filesystem::is_regular_file(_path) && OpenReadOnly()) {
        _readOnly = true;
        Log::Warning(Cat("Preference file '", _path, "' can only be read (", error,
                         "); its values are shown, changes stay in memory only"));
        return;
    }
    Log::Error(Cat("Preference file '", _path, "' could not be opened (", error,
                   "); its values stay in memory only"));
    // A read-only load that broke off halfway leaves rows too; the memory-only cache starts empty
    // instead.
    _entries.clear();
}

KeyValueFile::~KeyValueFile() {
    Flush();
}

bool KeyValueFile::OpenReadOnly() {
    _db = std::make_unique<Connection>(_path, SqliteConnection::Mode::ReadOnly, _durability);
    const bool loaded = _db->file.IsOpen() && Load();
    // Nothing is written through it: a null connection keeps every change in memory.
    _db.reset();
    return loaded;
}

bool KeyValueFile::Open() {
    _db = std::make_unique<Connection>(_path, SqliteConnection::Mode::Write, _durability);
    Connection& c = *_db;
    // Stops at the first step that fails. The table comes first because SQLite prepares a
    // statement against the existing schema, and Load comes last, so true means the rows are in
    // the cache as well.
    return c.file.IsOpen() &&
           c.file.Exec(
               "CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY NOT NULL, value NOT NULL)") &&
           (c.upsert = c.file.Prepare("INSERT INTO entries (key, value) VALUES (?1, ?2) "
                                      "ON CONFLICT (key) DO UPDATE SET value = excluded.value")) &&
           (c.erase = c.file.Prepare("DELETE FROM entries WHERE key = ?1")) &&
           (c.eraseAll = c.file.Prepare("DELETE FROM entries")) && Load();
}

bool KeyValueFile::Load() {
    sqlite3_stmt* stmt = _db->file.Prepare("SELECT key, value FROM entries");
    if (!stmt) return false;
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        std::string key = Sql::ColumnText(stmt, 0);
        const int type = sqlite3_column_type(stmt, 1);
        if (type == SQLITE_INTEGER) {
            const sqlite3_int64 number = sqlite3_column_int64(stmt, 1);
            // 2147483647 is kept as an int; 2147483648 falls through to the warning instead of
            // being cut to 32 bits. Its row stays in the table, since the key is not noted as
            // changed.
            if (number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max()) {
                _entries.emplace(std::move(key), static_cast<int>(number));
                continue;
            }
        } else if (type == SQLITE_BLOB || type == SQLITE_TEXT) {
            const auto* bytes = static_cast<const char*>(sqlite3_column_blob(stmt, 1));
            // SQLite returns null for an empty blob, which becomes an empty string. The length
            // counts, not a terminator, so zero bytes inside the value survive.
            _entries.emplace(std::move(key), std::string(bytes ? bytes : "", sqlite3_column_bytes(stmt, 1)));
            continue;
        }
        Log::Warning(Cat("Preference file '", _path, "' holds an unreadable value for key '", key,
                         "'; it is ignored"));
    }
    Sql::Done(stmt);
    // The loop also ends on an error; only SQLITE_DONE means that every row was read.
    return rc == SQLITE_DONE;
}

const KeyValueFile::Value* KeyValueFile::Find(std::string_view key) const {
    const auto it = _entries.find(key);
    return it == _entries.end() ? nullptr : &it->second;
}

// Notes only the key, so several Sets before a flush cost one write, with the last value.
void KeyValueFile::Set(std::string_view key, Value value) {
    _entries.insert_or_assign(std::string(key), std::move(value));
    _changed.emplace(key);
}

// A missing key leaves no note, so it causes no write. A key set and erased between two flushes
// still runs a DELETE, which may match no row.
void KeyValueFile::Erase(std::string_view key) {
    const auto it = _entries.find(key);
    if (it == _entries.end()) return;
    _entries.erase(it);
    _changed.emplace(key);
}

// Earlier notes are covered by the full delete. Keys set afterwards are noted anew and written
// after it.
void KeyValueFile::EraseAll() {
    _entries.clear();
    _changed.clear();
    _eraseAll = true;
}

void KeyValueFile::Flush() {
    if (!_eraseAll && _changed.empty()) return;
    // A failed commit returns before the notes are cleared, so the next Flush tries them again.
    if (_db && !Commit()) return;
    _changed.clear();
    _eraseAll = false;
}

bool KeyValueFile::Commit() {
    // A single statement is a transaction of its own, committed or rolled back whole: a flush
    // of one row (every save of the player model) spares the two statements around it.
    const bool alone = !_eraseAll && _changed.size() == 1;
    if (!alone && !_db->file.Begin()) return false;
    // The full delete runs before the upserts: after EraseAll and Set("a", 1), the table ends up
    // holding just "a".
    bool ok = !_eraseAll || Sql::Run(_db->eraseAll);
    for (auto key = _changed.begin(); ok && key != _changed.end(); ++key) {
        const auto it = _entries.find(*key);
        sqlite3_stmt* stmt = it == _entries.end() ? _db->erase : _db->upsert;
        Sql::BindText(stmt, 1, *key);
        if (it != _entries.end()) {
            if (const int* number = std::get_if<int>(&it->second)) {
                sqlite3_bind_int(stmt, 2, *number);
            } else {
                const std::string& bytes = std::get<std::string>(it->second);
                // SQLITE_STATIC makes SQLite read the bytes in place. They belong to _entries,
                // which does not change during this loop.
                sqlite3_bind_blob(stmt, 2, bytes.data(), static_cast<int>(bytes.size()), SQLITE_STATIC);
            }
        }
        ok = Sql::Run(stmt);
    }
    std::string reason;
    // A lone statement has no transaction to end, so its own result decides. Otherwise Finish is
    // called even after a failed statement, with ok telling it so.
    if (alone ? ok : _db->file.Finish(ok, reason)) return true;
    if (alone) reason = _db->file.Error();
    Log::Error(Cat("Preference file '", _path, "' could not be saved (", reason,
                   "); the changes are kept for the next flush"));
    return false;
}

}  // namespace lh
