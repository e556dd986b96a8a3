/*
 * Checks how playing a level turns into progression rows, design events, durations and frame
 * rates. The catalogue remembers the open level between calls, along with its time, pauses, lines
 * and hints, so LevelStart has to come first and the calls after it name no level. A win or a fail
 * closes the level and sends the totals, and the tests then read the rows back from the log. Waits
 * are whole frames of 0.5 s, which makes the expected seconds and frame rates exact.
 */
#include <gtest/gtest.h>

#include "engine/serialization/Json.h"
#include "tests/game/analytics/AnalyticsFixture.h"

using namespace lh;

namespace {

using LevelEventsTest = AnalyticsTest;

Json FieldsOf(const EventRow& row) {
    // A parse failure is recorded together with the raw text, but the test goes on.
    Json fields;
    EXPECT_TRUE(ParseJson(row.fields, fields)) << row.fields;
    return fields;
}

struct SecondsCase {
    // Real time from start to win, with the pause included.
    float total;
    float paused;
    int expected;
};

class LevelSecondsTest : public AnalyticsTest, public testing::WithParamInterface<SecondsCase> {};

// Real time of the level minus the time in the background, halves to even.
TEST_P(LevelSecondsTest, ExcludePausesAndRoundHalvesToEven) {
    const SecondsCase& c = GetParam();
    AnalyticsEvents::LevelStart(LevelsWorlds::simple, 1);
    Wait(1);
    AnalyticsEvents::AppPause(true);
    Wait(c.paused);
    AnalyticsEvents::AppPause(false);
    // Takes off the pause and the second played before it, so the three waits add up to the total:
    // 1 + 3 + 8.5 = 12.5.
    Wait(c.total - c.paused - 1);
    AnalyticsEvents::LevelComplete(3, 1);
    EXPECT_EQ(ValueOf("Level:Complete:simple:level_001"), double(c.expected));
    const std::vector<EventRow> rows = Rows(LocalAnalyticsSdk::ProgressionKind, "Complete:");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(FieldsOf(rows[0])["seconds"], c.expected);
}

// The played times are 9.5, 13.5, 10.5, 11.5 and 71.5 - 61 = 10.5. The two cases of 10.5 must give
// 10, which plain rounding up of halves would turn into 11.
INSTANTIATE_TEST_SUITE_P(Cases, LevelSecondsTest,
                         testing::Values(SecondsCase{12.5f, 3, 10}, SecondsCase{13.5f, 0, 14},
                                         SecondsCase{10.5f, 0, 10}, SecondsCase{11.5f, 0, 12},
                                         SecondsCase{71.5f, 61, 10}));

TEST_F(LevelEventsTest, WinSendsProgressionWithScoreAndFields) {
    // Sets the dimension before the level opens, so the Start row carries "lvl_000".
    AnalyticsEvents::SetProgress(0);
    AnalyticsEvents::LevelStart(LevelsWorlds::simple, 7);
    AnalyticsEvents::LineDrawn();
    AnalyticsEvents::LineDrawn();
    AnalyticsEvents::HelpUsed();
    Wait(6);
    // The 4 stars become the value of the row. The 7 levels solved after the win move the
    // dimension to the 4 to 10 band.
    AnalyticsEvents::LevelComplete(4, 7);

    const std::vector<EventRow> rows = Rows(LocalAnalyticsSdk::ProgressionKind);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].name, "Start:simple:level_007");
    EXPECT_FALSE(rows[0].value);
    EXPECT_EQ(rows[0].dimension, "lvl_000");
    EXPECT_EQ(rows[1].name, "Complete:simple:level_007");
    EXPECT_EQ(rows[1].value, 4.0);
    EXPECT_EQ(rows[1].fields, R"({"seconds":6,"lines":2,"help":1})");
    EXPECT_EQ(rows[1].session, sdk->Session());
    EXPECT_FALSE(sdk->Session().empty());
    // The progress dimension moves on after the win.
    EXPECT_EQ(sdk->CustomDimension01(), "lvl_004_010");
}

TEST_F(LevelEventsTest, FailSendsReasonAndEndsTheLevelOnce) {
    AnalyticsEvents::LevelStart(LevelsWorlds::underwater, 12);
    Wait(2);
    AnalyticsEvents::LevelFail("Restart");
    // The Restart above has already closed the level, so neither this call nor the win after it
    // finds one to report; two rows remain, the start and the first fail.
    AnalyticsEvents::LevelFail("Exit");
    AnalyticsEvents::LevelComplete(3, 1);

    const std::vector<EventRow> rows = Rows(LocalAnalyticsSdk::ProgressionKind);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1].name, "Fail:underwater:level_012");
    EXPECT_FALSE(rows[1].value);
    EXPECT_EQ(rows[1].fields, R"({"seconds":2,"lines":0,"help":0,"reason":"Restart"})");
    EXPECT_EQ(Designs("Level:"), std::vector<std::string>{"Level:Restart:underwater:level_012"});
    EXPECT_EQ(ValueOf("Level:Restart:underwater:level_012"), 2.0);
}

TEST_F(LevelEventsTest, FpsIsSentOnlyForLevelsOfFiveSecondsOrMore) {
    AnalyticsEvents::LevelStart(LevelsWorlds::simple, 1);
    // Half a second short of the limit, so no frame rate is sent for this level.
    Wait(4.5f);
    AnalyticsEvents::LevelComplete(3, 1);
    EXPECT_TRUE(Designs("Tech:LevelFps").empty());

    AnalyticsEvents::LevelStart(LevelsWorlds::simple, 2);
    Wait(10);
    AnalyticsEvents::LevelFail("Exit");
    // 20 frames of 0.5 s in 10 s.
    EXPECT_EQ(ValueOf("Tech:LevelFps:simple:level_002"), 2.0);
}

TEST_F(LevelEventsTest, FpsLeavesPausesOut) {
    AnalyticsEvents::LevelStart(LevelsWorlds::simple, 3);
    Wait(3);
    AnalyticsEvents::AppPause(true);
    Wait(30);
    AnalyticsEvents::AppPause(false);
    Wait(3);
    AnalyticsEvents::LevelComplete(3, 1);
    // Six seconds of play; the frames of the pause count (a headless run keeps stepping).
    EXPECT_EQ(ValueOf("Tech:LevelFps:simple:level_003"), 12.0);
}

TEST_F(LevelEventsTest, WinDialogActionIsReportedOncePerWin) {
    // No win has happened yet, so this is dropped. Of the two calls after the first win, only the
    // first is reported.
    AnalyticsEvents::WinDialogAction("Next");
    WinLevel(1);
    AnalyticsEvents::WinDialogAction("Next");
    AnalyticsEvents::WinDialogAction("Next");
    WinLevel(2);
    // Opening a screen drops the pending win, and so does starting another level further down;
    // neither "Home" nor "Replay" is reported.
    AnalyticsEvents::ScreenOpened("LevelsScene");
    AnalyticsEvents::WinDialogAction("Home");
    WinLevel(3);
    AnalyticsEvents::LevelStart(LevelsWorlds::simple, 3);
    AnalyticsEvents::WinDialogAction("Replay");
    EXPECT_EQ(Designs("Level:Win:"), std::vector<std::string>{"Level:Win:Next:simple:level_001"});
}

TEST_F(LevelEventsTest, HintAndLoadEventsNameTheLevel) {
    // With no level open, the hint is filed under "none:level_000" rather than dropped.
    AnalyticsEvents::Help("Click");
    // Sent before the level starts, so the event takes its world and number from the arguments.
    AnalyticsEvents::LevelLoaded(LevelsWorlds::space, 4, 0.25f);
    AnalyticsEvents::LevelStart(LevelsWorlds::space, 4);
    AnalyticsEvents::Help("Click");
    AnalyticsEvents::Help("NoCoins", 30);
    AnalyticsEvents::Help("BuyCoins", 30);
    EXPECT_EQ(Designs("Help:"),
              (std::vector<std::string>{"Help:Click:none:level_000", "Help:Click:space:level_004",
                                        "Help:NoCoins:space:level_004", "Help:BuyCoins:space:level_004"}));
    EXPECT_EQ(ValueOf("Help:NoCoins:space:level_004"), 30.0);
    EXPECT_EQ(ValueOf("Tech:LevelLoad:space:level_004"), 0.25);
}

}  // namespace
