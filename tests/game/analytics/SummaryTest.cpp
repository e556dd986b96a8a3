/*
 * Plays sessions through AnalyticsEvents, then has AnalyticsSummary read the recorded directories
 * and checks its fields, its text table and its JSON. PlayRecordedSession is the common script,
 * and the expected numbers follow from its waits, wins and fails, so a changed step there shifts
 * several checks. EndRun comes before each Read because the summary works from the directory and
 * not from the live SDK. Several directories may be passed to one Read, each counting as an
 * install.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "engine/core/LogCapture.h"
#include "engine/serialization/Json.h"
#include "game/analytics/AnalyticsSummary.h"
#include "tests/game/analytics/AnalyticsFixture.h"

using namespace lh;

namespace {

// The first line of the text holding the fragment.
std::string LineWith(const std::string& text, const std::string& fragment) {
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);)
        if (line.find(fragment) != std::string::npos) return line;
    // ADD_FAILURE marks the test as failed without stopping it. The empty string returned next
    // then yields no words, so the caller's comparison fails as well.
    ADD_FAILURE() << "no line with '" << fragment << "' in\n" << text;
    return "";
}

// Splitting at runs of whitespace lets the table checks compare the cells in order without
// depending on the padding between them.
std::vector<std::string> Words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

class SummaryTest : public AnalyticsTest {
protected:
    // A first session: the lobby, level 1 won twice (one hint), level 2 restarted then left,
    // coins earned and spent, then a long trip to the background.
    void PlayRecordedSession() {
        // A solved count of 0 on the first run switches the FTUE steps on; without it the funnel
        // below would stay at zero.
        AnalyticsEvents::SetupPlayer(0);
        AnalyticsEvents::Ftue(2, "Lobby");
        AnalyticsEvents::LobbyOpened();
        AnalyticsEvents::LevelStart(LevelsWorlds::simple, 1);
        AnalyticsEvents::LineDrawn();
        AnalyticsEvents::Help("Click");
        AnalyticsEvents::HelpUsed();
        AnalyticsEvents::CoinsSink(30, AnalyticsEvents::ItemHelp, "simple");
        Wait(20);
        AnalyticsEvents::LevelComplete(4, 1);
        AnalyticsEvents::CoinsSource(140, AnalyticsEvents::ItemLevel, "simple");
        AnalyticsEvents::StarsSource(4, AnalyticsEvents::ItemLevel, "simple");
        AnalyticsEvents::WinDialogAction("Replay");
        WinLevel(1, 10);
        AnalyticsEvents::LevelStart(LevelsWorlds::simple, 2);
        AnalyticsEvents::Help("Click");
        AnalyticsEvents::Help("NoCoins", 30);
        Wait(5);
        AnalyticsEvents::LevelFail("Restart");
        AnalyticsEvents::LevelStart(LevelsWorlds::simple, 2);
        AnalyticsEvents::LevelFail("Exit");
        AnalyticsEvents::AppPause(true);
        Wait(90);
        AnalyticsEvents::AppPause(false);
    }
};

TEST_F(SummaryTest, RecordedSessionGivesFunnelLevelsHintsAndCoins) {
    PlayRecordedSession();
    EndRun();
    AnalyticsSummary summary;
    ASSERT_TRUE(summary.Read({dir.Path()}));

    EXPECT_EQ(summary.installs, 1);
    EXPECT_EQ(summary.runs.count, 1);
    EXPECT_EQ(summary.endedSessions.count, 1);
    // 20 + 10 + 5 seconds of play give 35. The 90 seconds in the background end the session but
    // are not part of it.
    EXPECT_EQ(summary.endedSessions.medianSeconds, 35);
    ASSERT_EQ(summary.sessionEndPlaces.size(), 1u);
    // Leaving level 2 with Exit cleared the level as the current place, and no scene is loaded
    // that could give the screen a name.
    EXPECT_EQ(summary.sessionEndPlaces[0].name, "Screen:none");

    ASSERT_EQ(summary.ftue.size(), 11u);
    std::vector<int> reached;
    for (const AnalyticsSummary::FtueStepReach& step : summary.ftue) reached.push_back(step.installs);
    // Every step of the table has an entry, reached or not, with step n at index n - 1. The
    // session gets as far as 06, the start of level 2, and never wins that level, so 07 and later
    // stay at 0.
    EXPECT_EQ(reached, (std::vector<int>{1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0}));
    ASSERT_EQ(summary.milestones.size(), 1u);
    EXPECT_EQ(summary.milestones[0].name, "FirstHelp");

    ASSERT_EQ(summary.levels.size(), 2u);
    const AnalyticsSummary::Level& first = summary.levels[0];
    EXPECT_EQ(first.world, "simple");
    EXPECT_EQ(first.level, 1);
    EXPECT_EQ(first.starts, 2);
    EXPECT_EQ(first.completes, 2);
    EXPECT_EQ(first.fails, 0);
    // The two wins took 20 and 10 seconds, and an even number of values gives the mean of the
    // middle two, 15. In the same way one line in the first win and none in the second give 0.5.
    EXPECT_EQ(first.medianSeconds, 15);
    EXPECT_EQ(first.medianLines, 0.5);
    const AnalyticsSummary::Level& second = summary.levels[1];
    EXPECT_EQ(second.level, 2);
    EXPECT_EQ(second.starts, 2);
    // Restart and Exit both count as fails, so each of the two starts ends in one.
    EXPECT_EQ(second.fails, 2);
    EXPECT_EQ(second.completes, 0);

    ASSERT_EQ(summary.hintActions.size(), 2u);
    EXPECT_EQ(summary.hintActions[0].name, "Click");
    // One hint click came in level 1 and one in level 2; the actions are totalled over all levels.
    EXPECT_EQ(summary.hintActions[0].count, 2);
    EXPECT_EQ(summary.hintActions[1].name, "NoCoins");
    ASSERT_EQ(summary.coinSources.size(), 1u);
    EXPECT_EQ(summary.coinSources[0].name, "Level");
    EXPECT_EQ(summary.coinSources[0].amount, 140);
    ASSERT_EQ(summary.coinSinks.size(), 1u);
    EXPECT_EQ(summary.coinSinks[0].name, "Help");
    EXPECT_EQ(summary.coinSinks[0].amount, 30);
    ASSERT_EQ(summary.starSources.size(), 1u);

    const std::string text = summary.Text();
    EXPECT_EQ(Words(LineWith(text, "01 FirstLaunch")), (std::vector<std::string>{"01", "FirstLaunch", "1"}));
    EXPECT_EQ(Words(LineWith(text, "07 Level2_Complete")),
              (std::vector<std::string>{"07", "Level2_Complete", "0"}));
    EXPECT_EQ(Words(LineWith(text, "world")),
              (std::vector<std::string>{"world", "level", "starts", "wins", "fails", "median", "s", "median",
                                        "lines"}));
    // The searched fragment contains the padding between the world and level columns, so a changed
    // column width breaks this lookup even when the values are right.
    EXPECT_EQ(Words(LineWith(text, "simple           1")),
              (std::vector<std::string>{"simple", "1", "2", "2", "0", "15", "0.5"}));
    // Level 2 was never won, so both medians read 0. The 5 seconds played before the restart do
    // not enter them.
    EXPECT_EQ(Words(LineWith(text, "simple           2")),
              (std::vector<std::string>{"simple", "2", "2", "0", "2", "0", "0"}));
    EXPECT_EQ(Words(LineWith(text, "ended at")),
              (std::vector<std::string>{"ended", "at", "Screen:none", "1"}));

    Json json;
    ASSERT_TRUE(ParseJson(summary.JsonText(), json));
    EXPECT_EQ(json["installs"], 1);
    // The array starts at 0, so index 4 is step 05.
    EXPECT_EQ(json["ftue"][4]["name"], "Level1_Complete");
    EXPECT_EQ(json["ftue"][4]["installs"], 1);
    EXPECT_EQ(json["levels"][0]["medianSeconds"], 15.0);
    EXPECT_EQ(json["hintActions"]["Click"], 2);
    EXPECT_EQ(json["coins"]["sinks"]["Help"], 30.0);
}

TEST_F(SummaryTest, FunnelCountsInstalls) {
    PlayRecordedSession();
    EndRun();
    TempDir other;
    {
        // A second install that only launched.
        PlainStore otherStore(other.Path());
        EventLog otherLog(other.Path());
        TestHarness otherHarness;
        LocalAnalyticsSdk otherSdk(otherLog, true);
        AnalyticsServices services;
        services.sdk = &otherSdk;
        services.store = &otherStore;
        services.engine = &otherHarness.engine();
        AnalyticsEvents::Attach(services);
        AnalyticsEvents::SetupPlayer(0);
        // AnalyticsEvents is static and outlives this block, while its services point at locals
        // destroyed at the closing brace, so it has to be detached first. The block also ends the
        // second log before the summary reads its directory.
        AnalyticsEvents::Detach();
    }
    AnalyticsSummary summary;
    ASSERT_TRUE(summary.Read({dir.Path(), other.Path()}));
    EXPECT_EQ(summary.installs, 2);
    EXPECT_EQ(summary.runs.count, 2);
    EXPECT_EQ(summary.ftue[0].installs, 2);
    // Only the first install reported the lobby, so the funnel drops from 2 to 1 at the second
    // step. Installs are counted here, not events.
    EXPECT_EQ(summary.ftue[1].installs, 1);
}

TEST_F(SummaryTest, DirectoryWithoutEventsIsAnError) {
    EndRun();
    TempDir empty;
    // The capture has to exist before Read, or the warning would be missed.
    LogCapture logs;
    AnalyticsSummary summary;
    EXPECT_FALSE(summary.Read({empty.Path()}));
    EXPECT_TRUE(logs.Contains(LogLevel::Warning, "no recorded events"));
    // Reading must leave the directory as it was and not create an empty log there.
    EXPECT_FALSE(EventLog::Exists(empty.Path()));
}

}  // namespace
