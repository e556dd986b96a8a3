#include "engine/sqlite/SqliteConnection.h"

#include <sqlite3.h>

namespace lh {

namespace {

// The file's name as a URI path: the characters a URI gives a meaning to are escaped.
std::string UriPath(const std::string& path) {
    std::string out;
    for (char c : path) {
        if (c == '%' || c == '?' || c == '#') {
            static const char* hex = "0123456789ABCDEF";
            out += '%';
            out += hex[(static_cast<unsigned char>(c) >> 4) & 15];
            out += hex[c & 15];
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace

SqliteConnection::SqliteConnection(const std::string& path, Mode mode, Sync sync) {
    if (mode == Mode::ReadOnly) {
        // With its write-ahead log when that can be read; a directory that cannot be written
        // may lack the log's index, and then the file is read as it is.
        _open = sqlite3_open_v2(path.c_str(), &_db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
                Exec("SELECT count(*) FROM sqlite_master");
        if (_open) return;
        sqlite3_close_v2(_db);
        _db = nullptr;
        _open = sqlite3_open_v2(("file:" + UriPath(path) + "?immutable=1").c_str(), &_db,
                                SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) == SQLITE_OK &&
                Exec("SELECT count(*) FROM sqlite_master");
        return;
    }
    const char* syncPragma = sync == Sync::Full     ? "PRAGMA synchronous=FULL"
                             : sync == Sync::Normal ? "PRAGMA synchronous=NORMAL"
                                                    : "PRAGMA synchronous=OFF";
    // A file that is never synced is thrown away after the run and read by nobody else: its
    // journal stays in memory, which spares the log's two files beside it, and the file stays
    // locked from the first write on, which spares taking the locks again for every commit.
    const char* journalPragma = sync == Sync::Off ? "PRAGMA journal_mode=MEMORY" : "PRAGMA journal_mode=WAL";
    const char* lockingPragma =
        sync == Sync::Off ? "PRAGMA locking_mode=EXCLUSIVE" : "PRAGMA locking_mode=NORMAL";
    // The sync level first: switching the journal writes the file already.
    _open = sqlite3_open_v2(path.c_str(), &_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) ==
                SQLITE_OK &&
            sqlite3_busy_timeout(_db, 2000) == SQLITE_OK && Exec(syncPragma) && Exec(lockingPragma) &&
            Exec(journalPragma) && (_begin = Prepare("BEGIN IMMEDIATE")) && (_commit = Prepare("COMMIT")) &&
            (_rollback = Prepare("ROLLBACK"));
}

SqliteConnection::~SqliteConnection() {
    for (sqlite3_stmt* stmt : _statements) sqlite3_finalize(stmt);
    sqlite3_close_v2(_db);
}

const char* SqliteConnection::Error() const {
    // Only a failed allocation leaves no handle to ask.
    return _db ? sqlite3_errmsg(_db) : "out of memory";
}

bool SqliteConnection::Exec(const char* sql) {
    return sqlite3_exec(_db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

sqlite3_stmt* SqliteConnection::Prepare(const char* sql) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v3(_db, sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt, nullptr) != SQLITE_OK)
        return nullptr;
    _statements.push_back(stmt);
    return stmt;
}

bool SqliteConnection::Begin() {
    return Run(_begin);
}

bool SqliteConnection::Finish(bool ok, std::string& reason) {
    if (ok && Run(_commit)) return true;
    // Take the failure's message first: rolling back replaces it.
    reason = Error();
    Run(_rollback);
    return false;
}

bool SqliteConnection::Run(sqlite3_stmt* stmt) {
    const bool done = sqlite3_step(stmt) == SQLITE_DONE;
    Done(stmt);
    return done;
}

void SqliteConnection::Done(sqlite3_stmt* stmt) {
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
}

void SqliteConnection::BindText(sqlite3_stmt* stmt, int index, const std::string& text) {
    sqlite3_bind_text(stmt, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
}

std::string SqliteConnection::ColumnText(sqlite3_stmt* stmt, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
    return text ? std::string(text, sqlite3_column_bytes(stmt, column)) : std::string();
}

}  // namespace lh
