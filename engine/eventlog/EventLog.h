#pragma once
// An append-only table of event rows in <directory>/events.sqlite. Appended rows wait in memory
// until Flush writes them all in one transaction, so recording an event never touches the disk;
// the owner flushes at most once per frame and when the application pauses or quits.
// Reading runs a fixed set of prepared queries; filters are bound values, never SQL text.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/eventlog/EventRow.h"

namespace lh {

class EventLog {
public:
    // The log's file name inside its directory.
    static constexpr std::string_view FileName = "events.sqlite";
    // Rows waiting beyond this many (the file keeps failing) are dropped, logged once.
    static constexpr size_t MaxPendingRows = 100000;

    // Rows whose kind equals `kind` (any kind when empty) and whose name starts with `namePrefix`.
    struct Filter {
        std::string kind;
        std::string namePrefix;
    };
    // The rows of one name: how many, and the sum of their values (rows without one add nothing).
    struct NameTotal {
        std::string name;
        int64_t count = 0;
        double valueSum = 0;
    };
    // The rows of one session: how many, and the times of the first and the last.
    struct SessionSpan {
        std::string session;
        int64_t count = 0;
        double firstTime = 0;
        double lastTime = 0;
    };

    // True when the directory holds a log file (asking never creates one).
    static bool Exists(std::string_view directory);

    // Opens the log in an existing directory, creating the file when missing. A file that cannot
    // be used is logged; rows are then dropped and queries answer nothing.
    explicit EventLog(std::string_view directory);
    // Writes the rows still waiting.
    ~EventLog();
    EventLog(const EventLog&) = delete;
    EventLog& operator=(const EventLog&) = delete;

    // Queues a row for the next Flush.
    void Append(EventRow row);
    size_t PendingCount() const { return _pending.size(); }
    // Writes every waiting row in one transaction; a failure is logged and the rows wait for the
    // next flush. True when nothing is left waiting.
    bool Flush();
    // False when the file could not be opened.
    bool IsOpen() const { return _db != nullptr; }
    const std::string& Path() const { return _path; }

    // Visits the written rows that match, in the order they were appended; `visit` must not
    // query this log again.
    void ForEach(const Filter& filter, const std::function<void(const EventRow&)>& visit) const;
    // One total per name of the written rows that match, ordered by name.
    std::vector<NameTotal> TotalsByName(const Filter& filter) const;
    // One span per session of all written rows, ordered by first time.
    std::vector<SessionSpan> Sessions() const;

private:
    struct Connection;
    bool Open();
    bool Commit();

    std::string _path;
    std::unique_ptr<Connection> _db;
    std::vector<EventRow> _pending;
    bool _overflowLogged = false;
};

}  // namespace lh
