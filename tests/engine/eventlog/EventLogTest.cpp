/*
 * Writes event rows to a log file in a temporary directory and reads them back in several ways.
 * Append only queues a row; Flush, or closing the log, moves the queue to the file, and the
 * reading calls see what the file holds. The tests therefore flush before they query. Queries take
 * a kind and a name prefix, and can list rows, sum them per name, or give the time span of each
 * session. A log whose file can't be used stays closed and takes no rows.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/LogCapture.h"
#include "engine/eventlog/EventLog.h"
#include "tests/engine/store/TempDir.h"

using namespace lh;

namespace {

// The defaults let a test name only what it cares about; id, fields and dimension keep the values
// of a fresh EventRow.
EventRow MakeRow(std::string kind, std::string name, std::optional<double> value = std::nullopt,
                 std::string session = "s1", double time = 100) {
    EventRow row;
    row.time = time;
    row.session = std::move(session);
    row.kind = std::move(kind);
    row.name = std::move(name);
    row.value = value;
    return row;
}

// Keeps the order in which ForEach hands the rows out, so the expected lists check the order as
// well.
std::vector<std::string> Names(const EventLog& log, const EventLog::Filter& filter) {
    std::vector<std::string> names;
    log.ForEach(filter, [&](const EventRow& row) { names.push_back(row.name); });
    return names;
}

TEST(EventLogTest, RowsReachTheFileOnlyWhenFlushedAndReadBackWhole) {
    TempDir dir;
    // Opening a log is what creates the file: Exists turns from false to true once the writer
    // stands.
    EXPECT_FALSE(EventLog::Exists(dir.Path()));
    EventLog writer(dir.Path());
    EXPECT_TRUE(writer.IsOpen());
    EXPECT_TRUE(EventLog::Exists(dir.Path()));
    EventRow full = MakeRow("progression", "Complete:simple:level_001", 3.0, "run-a", 1700000000.25);
    full.fields = R"({"seconds":14,"reason":"Exit"})";
    full.dimension = "lvl_000";
    writer.Append(full);
    writer.Append(MakeRow("design", "UI:Lobby:Start"));
    EXPECT_EQ(writer.PendingCount(), 2u);

    // A second log on the same directory knows nothing of the writer's queue, so it shows what has
    // really reached the file.
    EventLog reader(dir.Path());
    EXPECT_TRUE(Names(reader, {}).empty());
    EXPECT_TRUE(writer.Flush());
    EXPECT_EQ(writer.PendingCount(), 0u);

    std::vector<EventRow> rows;
    reader.ForEach({}, [&](const EventRow& row) { rows.push_back(row); });
    ASSERT_EQ(rows.size(), 2u);
    // Ids are given out in the order of appending.
    EXPECT_LT(rows[0].id, rows[1].id);
    // The quarter second has an exact binary form, so a plain comparison proves that the time is
    // stored without losing its fraction.
    EXPECT_EQ(rows[0].time, 1700000000.25);
    EXPECT_EQ(rows[0].session, "run-a");
    EXPECT_EQ(rows[0].kind, "progression");
    EXPECT_EQ(rows[0].name, "Complete:simple:level_001");
    EXPECT_EQ(rows[0].value, 3.0);
    EXPECT_EQ(rows[0].fields, R"({"seconds":14,"reason":"Exit"})");
    EXPECT_EQ(rows[0].dimension, "lvl_000");
    // A row without a value comes back without one, not as 0, and fields that were never set read
    // as an empty JSON object.
    EXPECT_FALSE(rows[1].value);
    EXPECT_EQ(rows[1].fields, "{}");
}

TEST(EventLogTest, ClosingWritesWhatWaitsAndLaterRunsAppend) {
    // Each block below opens a log as a temporary and appends one row without flushing. The
    // temporary is destroyed at the end of its statement, and that must write the row; the second
    // block must add to the file, not replace it.
    TempDir dir;
    { EventLog(dir.Path()).Append(MakeRow("design", "A")); }
    { EventLog(dir.Path()).Append(MakeRow("design", "B")); }
    EXPECT_EQ(Names(EventLog(dir.Path()), {}), (std::vector<std::string>{"A", "B"}));
}

TEST(EventLogTest, FiltersMatchKindExactlyAndNamePrefixLiterally) {
    TempDir dir;
    EventLog log(dir.Path());
    for (const char* name :
         {"FTUE:01_FirstLaunch", "FTUE:02_Lobby", "Screen:StartScene", "a%b", "abc", "a_c"})
        log.Append(MakeRow("design", name));
    log.Append(MakeRow("resource", "Source:coins:Level:simple", 10));
    // The kind starts with "design" and the name with "FTUE:", so this row would slip into the
    // design results if kinds were matched by prefix.
    log.Append(MakeRow("designer", "FTUE:99_Other"));
    log.Flush();

    struct Case {
        EventLog::Filter filter;
        std::vector<std::string> expected;
    };
    // An empty kind or prefix matches everything. A prefix may be as long as the whole name, but
    // one character more finds nothing, and a kind with quotes in it is just a name that no row
    // has.
    const Case cases[] = {
        {{"design", "FTUE:"}, {"FTUE:01_FirstLaunch", "FTUE:02_Lobby"}},
        {{"", "FTUE:"}, {"FTUE:01_FirstLaunch", "FTUE:02_Lobby", "FTUE:99_Other"}},
        {{"resource", ""}, {"Source:coins:Level:simple"}},
        {{"design", "FTUE:01_FirstLaunch"}, {"FTUE:01_FirstLaunch"}},
        {{"design", "FTUE:01_FirstLaunchX"}, {}},
        // Wildcards of SQL patterns are plain characters here.
        {{"design", "a%"}, {"a%b"}},
        {{"design", "a_"}, {"a_c"}},
        {{"design' OR '1'='1", ""}, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Names(log, c.filter), c.expected) << c.filter.kind << " " << c.filter.namePrefix;
}

TEST(EventLogTest, TotalsCountRowsAndSumValuesPerName) {
    TempDir dir;
    EventLog log(dir.Path());
    log.Append(MakeRow("resource", "Source:coins:Level:simple", 100));
    log.Append(MakeRow("resource", "Source:coins:Ads:WinX2Coins", 50));
    log.Append(MakeRow("resource", "Source:coins:Level:simple", 25.5));
    log.Append(MakeRow("design", "Help:Click:simple:level_001"));
    log.Append(MakeRow("design", "Help:Click:simple:level_001", 4));
    log.Flush();

    // Totals come back sorted by name, so Ads stands before Level although it was appended later.
    // The two Level rows add up to 100 + 25.5 = 125.5.
    const std::vector<EventLog::NameTotal> coins = log.TotalsByName({"resource", "Source:coins:"});
    ASSERT_EQ(coins.size(), 2u);
    EXPECT_EQ(coins[0].name, "Source:coins:Ads:WinX2Coins");
    EXPECT_EQ(coins[0].count, 1);
    EXPECT_EQ(coins[0].valueSum, 50);
    EXPECT_EQ(coins[1].name, "Source:coins:Level:simple");
    EXPECT_EQ(coins[1].count, 2);
    EXPECT_EQ(coins[1].valueSum, 125.5);
    const std::vector<EventLog::NameTotal> help = log.TotalsByName({"design", "Help:"});
    ASSERT_EQ(help.size(), 1u);
    // The row without a value still counts but adds nothing to the sum, which gives 2 rows and a
    // total of 4.
    EXPECT_EQ(help[0].count, 2);
    EXPECT_EQ(help[0].valueSum, 4);
}

TEST(EventLogTest, SessionsSpanTheirFirstAndLastRows) {
    TempDir dir;
    EventLog log(dir.Path());
    // The rows go in with the later session first, to show that sessions are ordered by their
    // first time and not by when they were appended.
    log.Append(MakeRow("design", "A", std::nullopt, "late", 500));
    log.Append(MakeRow("design", "B", std::nullopt, "early", 100));
    log.Append(MakeRow("design", "C", std::nullopt, "early", 160));
    log.Append(MakeRow("design", "D", std::nullopt, "late", 530));
    log.Flush();
    const std::vector<EventLog::SessionSpan> spans = log.Sessions();
    ASSERT_EQ(spans.size(), 2u);
    EXPECT_EQ(spans[0].session, "early");
    EXPECT_EQ(spans[0].count, 2);
    EXPECT_EQ(spans[0].firstTime, 100);
    EXPECT_EQ(spans[0].lastTime, 160);
    EXPECT_EQ(spans[1].session, "late");
    EXPECT_EQ(spans[1].lastTime - spans[1].firstTime, 30);
}

TEST(EventLogTest, BigBatchIsWrittenInOneFlush) {
    TempDir dir;
    EventLog log(dir.Path());
    // All the rows share one name, so they fold into a single total: 0 + 1 + ... + 4999 = 4999 *
    // 5000 / 2 = 12497500, which a double holds exactly.
    for (int i = 0; i < 5000; ++i) log.Append(MakeRow("design", "Tick", i));
    EXPECT_TRUE(log.Flush());
    const std::vector<EventLog::NameTotal> totals = log.TotalsByName({});
    ASSERT_EQ(totals.size(), 1u);
    EXPECT_EQ(totals[0].count, 5000);
    EXPECT_EQ(totals[0].valueSum, 4999.0 * 5000 / 2);
}

TEST(EventLogTest, UnusableFileIsLoggedAndRecordsNothing) {
    TempDir dir;
    // Has to exist before the log is made, because the error comes from the constructor.
    LogCapture logs;
    EventLog log(dir.File("missing/deeper"));
    EXPECT_FALSE(log.IsOpen());
    EXPECT_TRUE(logs.Contains(LogLevel::Error, "could not be opened"));
    // A closed log drops the row at once instead of queuing it, so the queue can't grow for a file
    // that will never take it. Flush then has nothing to write and counts that as success.
    log.Append(MakeRow("design", "A"));
    EXPECT_EQ(log.PendingCount(), 0u);
    EXPECT_TRUE(log.Flush());
    EXPECT_TRUE(Names(log, {}).empty());
    EXPECT_TRUE(log.Sessions().empty());
}

TEST(EventLogTest, AFileThatIsNotADatabaseIsRefused) {
    TempDir dir;
    // Fills the log's own file name with bytes that are no database, so opening finds a file but
    // must reject its content.
    TempDir::Write(dir.File(std::string(EventLog::FileName)), std::string(4096, 'x'));
    LogCapture logs;
    EventLog log(dir.Path());
    EXPECT_FALSE(log.IsOpen());
    EXPECT_TRUE(logs.Contains(LogLevel::Error, "could not be opened"));
    // The file is left as it was.
    EXPECT_EQ(TempDir::Read(dir.File(std::string(EventLog::FileName))), std::string(4096, 'x'));
}

}  // namespace
