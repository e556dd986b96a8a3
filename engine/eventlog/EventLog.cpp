#include "engine/eventlog/EventLog.h"

#include <sqlite3.h>

#include <filesystem>

#include "engine/base/Str.h"
#include "engine/core/Log.h"

namespace lh {
namespace {

// The one table: rows are only ever inserted.
constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS events (id INTEGER PRIMARY KEY, time REAL NOT NULL, session TEXT NOT NULL, "
    "kind TEXT NOT NULL, name TEXT NOT NULL, value REAL, fields TEXT NOT NULL, dimension TEXT NOT NULL)";
constexpr const char* kInsert =
    "INSERT INTO events (time, session, kind, name, value, fields, dimension) VALUES (?1, ?2, ?3, ?4, ?5, "
    "?6, ?7)";
// Filtered queries bind ?1 = kind (empty: any) and ?2 = name prefix (empty: any).
constexpr const char* kSelectRows =
    "SELECT id, time, session, kind, name, value, fields, dimension FROM events "
    "WHERE (?1 = '' OR kind = ?1) AND substr(name, 1, length(?2)) = ?2 ORDER BY id";
constexpr const char* kTotalsByName =
    "SELECT name, COUNT(*), TOTAL(value) FROM events "
    "WHERE (?1 = '' OR kind = ?1) AND substr(name, 1, length(?2)) = ?2 GROUP BY name ORDER BY name";
constexpr const char* kSessions =
    "SELECT session, COUNT(*), MIN(time), MAX(time) FROM events GROUP BY session ORDER BY MIN(time), session";

void BindText(sqlite3_stmt* stmt, int index, const std::string& text) {
    sqlite3_bind_text(stmt, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
}

std::string ColumnText(sqlite3_stmt* stmt, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
    return text ? std::string(text, sqlite3_column_bytes(stmt, column)) : std::string();
}

}  // namespace

struct EventLog::Connection {
    sqlite3* db = nullptr;
    sqlite3_stmt* insert = nullptr;
    sqlite3_stmt* selectRows = nullptr;
    sqlite3_stmt* totalsByName = nullptr;
    sqlite3_stmt* sessions = nullptr;

    ~Connection() {
        for (sqlite3_stmt* stmt : {insert, selectRows, totalsByName, sessions}) sqlite3_finalize(stmt);
        sqlite3_close_v2(db);
    }
    bool Exec(const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }
    bool Prepare(const char* sql, sqlite3_stmt** stmt) {
        return sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, stmt, nullptr) == SQLITE_OK;
    }
    // Binds a filter to a query and readies it for stepping.
    static sqlite3_stmt* Filtered(sqlite3_stmt* stmt, const Filter& filter) {
        sqlite3_reset(stmt);
        BindText(stmt, 1, filter.kind);
        BindText(stmt, 2, filter.namePrefix);
        return stmt;
    }
    // Unbinds after the last step, so no bound text outlives its owner.
    static void Done(sqlite3_stmt* stmt) {
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
    }
};

bool EventLog::Exists(std::string_view directory) {
    std::error_code ignored;
    return std::filesystem::is_regular_file(std::filesystem::path(directory) / FileName, ignored);
}

EventLog::EventLog(std::string_view directory)
    : _path((std::filesystem::path(directory) / FileName).string()) {
    if (Open()) return;
    const char* reason = _db && _db->db ? sqlite3_errmsg(_db->db) : "out of memory";
    Log::Error(Cat("Event log '", _path, "' could not be opened (", reason, "); events are not recorded"));
    _db.reset();
}

EventLog::~EventLog() {
    Flush();
}

bool EventLog::Open() {
    _db = std::make_unique<Connection>();
    if (sqlite3_open_v2(_path.c_str(), &_db->db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK)
        return false;
    sqlite3_busy_timeout(_db->db, 2000);
    // WAL lets a summary read while the game writes; NORMAL sync keeps commits across a killed
    // process, which is all an event log needs.
    return _db->Exec("PRAGMA journal_mode=WAL") && _db->Exec("PRAGMA synchronous=NORMAL") &&
           _db->Exec(kCreateTable) && _db->Prepare(kInsert, &_db->insert) &&
           _db->Prepare(kSelectRows, &_db->selectRows) && _db->Prepare(kTotalsByName, &_db->totalsByName) &&
           _db->Prepare(kSessions, &_db->sessions);
}

void EventLog::Append(EventRow row) {
    if (!_db) return;
    if (_pending.size() >= MaxPendingRows) {
        if (!_overflowLogged)
            Log::Error(Cat("Event log '", _path, "' holds ", _pending.size(),
                           " unwritten rows; further events are dropped"));
        _overflowLogged = true;
        return;
    }
    _pending.push_back(std::move(row));
}

bool EventLog::Flush() {
    if (_pending.empty()) return true;
    if (!Commit()) return false;
    _pending.clear();
    _overflowLogged = false;
    return true;
}

bool EventLog::Commit() {
    if (!_db->Exec("BEGIN IMMEDIATE")) {
        Log::Error(Cat("Event log '", _path, "' is busy (", sqlite3_errmsg(_db->db), "); ", _pending.size(),
                       " events wait for the next flush"));
        return false;
    }
    sqlite3_stmt* stmt = _db->insert;
    bool ok = true;
    for (auto row = _pending.begin(); ok && row != _pending.end(); ++row) {
        sqlite3_bind_double(stmt, 1, row->time);
        BindText(stmt, 2, row->session);
        BindText(stmt, 3, row->kind);
        BindText(stmt, 4, row->name);
        if (row->value)
            sqlite3_bind_double(stmt, 5, *row->value);
        else
            sqlite3_bind_null(stmt, 5);
        BindText(stmt, 6, row->fields);
        BindText(stmt, 7, row->dimension);
        ok = sqlite3_step(stmt) == SQLITE_DONE;
        Connection::Done(stmt);
    }
    if (ok && _db->Exec("COMMIT")) return true;
    // Take the failure's message first: rolling back replaces it.
    const std::string reason = sqlite3_errmsg(_db->db);
    _db->Exec("ROLLBACK");
    Log::Error(Cat("Event log '", _path, "' could not be written (", reason, "); ", _pending.size(),
                   " events wait for the next flush"));
    return false;
}

void EventLog::ForEach(const Filter& filter, const std::function<void(const EventRow&)>& visit) const {
    if (!_db) return;
    sqlite3_stmt* stmt = Connection::Filtered(_db->selectRows, filter);
    EventRow row;
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        row.id = sqlite3_column_int64(stmt, 0);
        row.time = sqlite3_column_double(stmt, 1);
        row.session = ColumnText(stmt, 2);
        row.kind = ColumnText(stmt, 3);
        row.name = ColumnText(stmt, 4);
        row.value.reset();
        if (sqlite3_column_type(stmt, 5) != SQLITE_NULL) row.value = sqlite3_column_double(stmt, 5);
        row.fields = ColumnText(stmt, 6);
        row.dimension = ColumnText(stmt, 7);
        visit(row);
    }
    Connection::Done(stmt);
}

std::vector<EventLog::NameTotal> EventLog::TotalsByName(const Filter& filter) const {
    std::vector<NameTotal> totals;
    if (!_db) return totals;
    sqlite3_stmt* stmt = Connection::Filtered(_db->totalsByName, filter);
    while (sqlite3_step(stmt) == SQLITE_ROW)
        totals.push_back(
            {ColumnText(stmt, 0), sqlite3_column_int64(stmt, 1), sqlite3_column_double(stmt, 2)});
    Connection::Done(stmt);
    return totals;
}

std::vector<EventLog::SessionSpan> EventLog::Sessions() const {
    std::vector<SessionSpan> spans;
    if (!_db) return spans;
    sqlite3_stmt* stmt = _db->sessions;
    sqlite3_reset(stmt);
    while (sqlite3_step(stmt) == SQLITE_ROW)
        spans.push_back({ColumnText(stmt, 0), sqlite3_column_int64(stmt, 1), sqlite3_column_double(stmt, 2),
                         sqlite3_column_double(stmt, 3)});
    sqlite3_reset(stmt);
    return spans;
}

}  // namespace lh
