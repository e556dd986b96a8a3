/*
 * Keeps appended rows in a memory queue and writes them to a SQLite table with statements prepared
 * once at opening. Flush hands the queue to Commit, which runs one insert per row inside a single
 * transaction, and the queue is emptied only when that succeeds. Queries read the table alone, so
 * rows still queued are absent from their results. A null _db marks a log that failed to open:
 * Append and the queries check for it and do nothing.
 */
#include "engine/eventlog/EventLog.h"

#include <sqlite3.h>

#include <filesystem>

#include "engine/base/Str.h"
#include "engine/core/Log.h"
#include "engine/sqlite/SqliteConnection.h"

namespace lh {
namespace {

// The one table: rows are only ever inserted.
constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS events (id INTEGER PRIMARY KEY, time REAL NOT NULL, session TEXT NOT NULL, "
    "kind TEXT NOT NULL, name TEXT NOT NULL, value REAL, fields TEXT NOT NULL, dimension TEXT NOT NULL)";
// The id is left out, so SQLite assigns it; ordering by id then gives the order of insertion.
constexpr const char* kInsert =
    "INSERT INTO events (time, session, kind, name, value, fields, dimension) VALUES (?1, ?2, ?3, ?4, ?5, "
    "?6, ?7)";
// Filtered queries bind ?1 = kind (empty: any) and ?2 = name prefix (empty: any).
constexpr const char* kSelectRows =
    "SELECT id, time, session, kind, name, value, fields, dimension FROM events "
    "WHERE (?1 = '' OR kind = ?1) AND substr(name, 1, length(?2)) = ?2 ORDER BY id";
// TOTAL yields 0.0 for a name whose rows all have a NULL value, where SUM would yield NULL. The
// substr comparison takes % and _ in a prefix literally, which LIKE would not.
constexpr const char* kTotalsByName =
    "SELECT name, COUNT(*), TOTAL(value) FROM events "
    "WHERE (?1 = '' OR kind = ?1) AND substr(name, 1, length(?2)) = ?2 GROUP BY name ORDER BY name";
// A span runs from the lowest to the highest time, whatever order the rows were inserted in. The
// session text breaks ties between equal start times.
constexpr const char* kSessions =
    "SELECT session, COUNT(*), MIN(time), MAX(time) FROM events GROUP BY session ORDER BY MIN(time), session";

using Sql = SqliteConnection;

}  // namespace

struct EventLog::Connection {
    explicit Connection(const std::string& path) : file(path) {}

    SqliteConnection file;
    // The statements stay null until Open prepares them.
    sqlite3_stmt* insert = nullptr;
    sqlite3_stmt* selectRows = nullptr;
    sqlite3_stmt* totalsByName = nullptr;
    sqlite3_stmt* sessions = nullptr;

    // Binds a filter to a query and readies it for stepping.
    static sqlite3_stmt* Filtered(sqlite3_stmt* stmt, const Filter& filter) {
        // SQLite refuses to bind to a statement that is part way through its rows, so the reset
        // comes first.
        sqlite3_reset(stmt);
        Sql::BindText(stmt, 1, filter.kind);
        Sql::BindText(stmt, 2, filter.namePrefix);
        return stmt;
    }
};

bool EventLog::Exists(std::string_view directory) {
    // With an error code passed in, a failed lookup gives false instead of throwing.
    std::error_code ignored;
    return std::filesystem::is_regular_file(std::filesystem::path(directory) / FileName, ignored);
}

EventLog::EventLog(std::string_view directory)
    : _path((std::filesystem::path(directory) / FileName).string()) {
    if (Open()) return;
    Log::Error(Cat("Event log '", _path, "' could not be opened (", _db->file.Error(),
                   "); events are not recorded"));
    // Dropped only now because the message above reads the error text from the connection.
    _db.reset();
}

EventLog::~EventLog() {
    Flush();
}

bool EventLog::Open() {
    _db = std::make_unique<Connection>(_path);
    Connection& c = *_db;
    // The chain stops at the first failure. The table has to exist before the statements are
    // prepared, since SQLite checks table names while preparing.
    return c.file.IsOpen() && c.file.Exec(kCreateTable) && (c.insert = c.file.Prepare(kInsert)) &&
           (c.selectRows = c.file.Prepare(kSelectRows)) && (c.totalsByName = c.file.Prepare(kTotalsByName)) &&
           (c.sessions = c.file.Prepare(kSessions));
}

void EventLog::Append(EventRow row) {
    if (!_db) return;
    // With 100000 rows waiting, the next one is dropped and logged; later drops are silent until a
    // successful Flush clears the flag.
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
    // Also keeps Commit from using a null _db: a log that did not open queues nothing, so it
    // always returns here.
    if (_pending.empty()) return true;
    if (!Commit()) return false;
    _pending.clear();
    _overflowLogged = false;
    return true;
}

bool EventLog::Commit() {
    if (!_db->file.Begin()) {
        Log::Error(Cat("Event log '", _path, "' is busy (", _db->file.Error(), "); ", _pending.size(),
                       " events wait for the next flush"));
        return false;
    }
    sqlite3_stmt* stmt = _db->insert;
    bool ok = true;
    // Stops at the first row that fails; ok carries the outcome to Finish, which is called either
    // way.
    for (auto row = _pending.begin(); ok && row != _pending.end(); ++row) {
        sqlite3_bind_double(stmt, 1, row->time);
        Sql::BindText(stmt, 2, row->session);
        Sql::BindText(stmt, 3, row->kind);
        Sql::BindText(stmt, 4, row->name);
        // Bindings survive a statement reset, so a missing value is bound as NULL explicitly;
        // otherwise a row after one with 3.5 could be stored with 3.5 too.
        if (row->value)
            sqlite3_bind_double(stmt, 5, *row->value);
        else
            sqlite3_bind_null(stmt, 5);
        Sql::BindText(stmt, 6, row->fields);
        Sql::BindText(stmt, 7, row->dimension);
        ok = Sql::Run(stmt);
    }
    std::string reason;
    if (_db->file.Finish(ok, reason)) return true;
    Log::Error(Cat("Event log '", _path, "' could not be written (", reason, "); ", _pending.size(),
                   " events wait for the next flush"));
    return false;
}

void EventLog::ForEach(const Filter& filter, const std::function<void(const EventRow&)>& visit) const {
    if (!_db) return;
    // Every call shares this one statement, so a nested ForEach would reset and rebind it in the
    // middle of the loop below.
    sqlite3_stmt* stmt = Connection::Filtered(_db->selectRows, filter);
    // One row object is refilled for each visit; a visitor that keeps a row must copy it.
    EventRow row;
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        row.id = sqlite3_column_int64(stmt, 0);
        row.time = sqlite3_column_double(stmt, 1);
        row.session = Sql::ColumnText(stmt, 2);
        row.kind = Sql::ColumnText(stmt, 3);
        row.name = Sql::ColumnText(stmt, 4);
        row.value.reset();
        // Reading a NULL column as a double gives 0.0, so the type check is what tells no value
        // from a stored zero.
        if (sqlite3_column_type(stmt, 5) != SQLITE_NULL) row.value = sqlite3_column_double(stmt, 5);
        row.fields = Sql::ColumnText(stmt, 6);
        row.dimension = Sql::ColumnText(stmt, 7);
        visit(row);
    }
    Sql::Done(stmt);
}

std::vector<EventLog::NameTotal> EventLog::TotalsByName(const Filter& filter) const {
    std::vector<NameTotal> totals;
    if (!_db) return totals;
    sqlite3_stmt* stmt = Connection::Filtered(_db->totalsByName, filter);
    while (sqlite3_step(stmt) == SQLITE_ROW)
        totals.push_back(
            {Sql::ColumnText(stmt, 0), sqlite3_column_int64(stmt, 1), sqlite3_column_double(stmt, 2)});
    Sql::Done(stmt);
    return totals;
}

std::vector<EventLog::SessionSpan> EventLog::Sessions() const {
    std::vector<SessionSpan> spans;
    if (!_db) return spans;
    sqlite3_stmt* stmt = _db->sessions;
    sqlite3_reset(stmt);
    while (sqlite3_step(stmt) == SQLITE_ROW)
        spans.push_back({Sql::ColumnText(stmt, 0), sqlite3_column_int64(stmt, 1),
                         sqlite3_column_double(stmt, 2), sqlite3_column_double(stmt, 3)});
    sqlite3_reset(stmt);
    return spans;
}

}  // namespace lh
