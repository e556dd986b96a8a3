#pragma once
// Internal to engine_store and engine_eventlog, not for game code: one SQLite file opened for the
// running game, its only writer, with the journal settings both keep, and the statements
// prepared on it.
#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace lh {

class SqliteConnection {
public:
    // Opens the file (creating it when missing) in WAL mode with a 2 s busy timeout, so a
    // summary may read while the game writes. IsOpen() says whether that worked, Error() why
    // not. ReadOnly opens an existing file for reading only (a file in a directory that cannot
    // be written).
    enum class Mode { Write, ReadOnly };
    // How far a finished commit is on disk:
    enum class Sync {
        Full,    // synced before the commit returns: it survives power loss
        Normal,  // survives a killed process; power loss may drop the latest commits, and even
                 // then the file stays consistent
        Off,     // never synced, and the journal kept in memory (no write-ahead log): for a
                 // directory deleted after the run, which nothing else reads
    };
    explicit SqliteConnection(const std::string& path, Mode mode = Mode::Write, Sync sync = Sync::Normal);
    // Finalizes the prepared statements and closes the file.
    ~SqliteConnection();
    SqliteConnection(const SqliteConnection&) = delete;
    SqliteConnection& operator=(const SqliteConnection&) = delete;

    bool IsOpen() const { return _open; }
    // The message of the latest failure.
    const char* Error() const;
    // Runs SQL without results.
    bool Exec(const char* sql);
    // A statement that lives as long as the connection; null when the SQL does not prepare.
    sqlite3_stmt* Prepare(const char* sql);

    // Starts a write transaction.
    bool Begin();
    // Ends the transaction begun last: commits when `ok`; otherwise, or when the commit fails,
    // rolls back and returns false with the failure's message in `reason`.
    bool Finish(bool ok, std::string& reason);

    // Steps a prepared statement to its end and readies it for the next use (Done).
    static bool Run(sqlite3_stmt* stmt);
    // Resets a statement and drops its bindings, so no bound text outlives its owner.
    static void Done(sqlite3_stmt* stmt);
    // Binds text that must stay alive until the statement is Done.
    static void BindText(sqlite3_stmt* stmt, int index, const std::string& text);
    // A text column of the current row ("" for null).
    static std::string ColumnText(sqlite3_stmt* stmt, int column);

private:
    sqlite3* _db = nullptr;
    std::vector<sqlite3_stmt*> _statements;
    // The transaction's statements, prepared once.
    sqlite3_stmt* _begin = nullptr;
    sqlite3_stmt* _commit = nullptr;
    sqlite3_stmt* _rollback = nullptr;
    bool _open = false;
};

}  // namespace lh
