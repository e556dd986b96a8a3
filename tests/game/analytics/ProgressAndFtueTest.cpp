/*
 * Checks how AnalyticsEvents turns solved levels into a progress bucket and sends FTUE steps and
 * milestones once per install. The tests drive its static calls through the shared fixture, then
 * read back the SDK's dimension, the recorded design events or the keys left in the store.
 * SetupPlayer opens the step and milestone tests, because the solved count given on the first run
 * decides whether the install gets them. That decision, the launch time and the ga_once_ markers
 * live in the store, so they carry over into the next StartRun.
 */
#include <gtest/gtest.h>

#include "tests/game/analytics/AnalyticsFixture.h"

using namespace lh;

namespace {

using ProgressAndFtueTest = AnalyticsTest;

TEST_F(ProgressAndFtueTest, SolvedCountsFallIntoTheirBuckets) {
    // The numbers sit on the edges of each range, so an off-by-one shows up: 3 is still
    // lvl_001_003 while 4 is already lvl_004_010. 400 lies far inside the last bucket, which is
    // open upwards.
    const std::pair<int, const char*> cases[] = {
        {0, "lvl_000"},      {1, "lvl_001_003"},   {3, "lvl_001_003"},   {4, "lvl_004_010"},
        {10, "lvl_004_010"}, {11, "lvl_011_020"},  {20, "lvl_011_020"},  {21, "lvl_021_050"},
        {50, "lvl_021_050"}, {51, "lvl_051_plus"}, {400, "lvl_051_plus"}};
    AnalyticsEvents::Initialize();
    for (const auto& [solved, bucket] : cases) {
        AnalyticsEvents::SetProgress(solved);
        EXPECT_EQ(sdk->CustomDimension01(), bucket) << solved;
    }
}

TEST_F(ProgressAndFtueTest, BucketKnownBeforeStartIsSetAtStartAndCarriedByEvents) {
    AnalyticsEvents::SetProgress(5);
    // The SDK has no bucket yet. The one for 5 solved levels is held until Initialize, so the
    // click sent after it already carries lvl_004_010.
    EXPECT_EQ(sdk->CustomDimension01(), "");
    AnalyticsEvents::Initialize();
    AnalyticsEvents::Click("Lobby", "Start");
    const std::vector<EventRow> rows = Rows(LocalAnalyticsSdk::DesignKind, "UI:");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].dimension, "lvl_004_010");
}

TEST_F(ProgressAndFtueTest, FirstRunStoresTheInstallRecord) {
    AnalyticsEvents::SetupPlayer(0);
    // The default of -1 differs from both possible decisions, so a key that was never written
    // fails the check instead of reading as 0 or 1.
    EXPECT_EQ(store->GetInt(AnalyticsEvents::FtueEnabledKey, -1), 1);
    // The launch moment is kept as the decimal text of the tick count, and the seconds in later
    // steps are measured from it.
    EXPECT_EQ(store->GetString(AnalyticsEvents::FirstLaunchKey), std::to_string(kStartTicks));
    EXPECT_EQ(Designs("FTUE:"), std::vector<std::string>{"FTUE:01_FirstLaunch"});
    EXPECT_EQ(store->GetInt("ga_once_FTUE:01_FirstLaunch"), 1);
}

TEST_F(ProgressAndFtueTest, StepsAreSentOncePerInstallAcrossRuns) {
    AnalyticsEvents::SetupPlayer(0);
    WinLevel(1);
    WinLevel(1);
    // The second run works on the same store and its events join the same record. Counts of 1
    // after two launches and three wins therefore mean that the stored markers held across runs.
    StartRun();
    AnalyticsEvents::SetupPlayer(1);
    WinLevel(1);
    EXPECT_EQ(Count("FTUE:01_FirstLaunch"), 1);
    EXPECT_EQ(Count("FTUE:03_Level1_Start"), 1);
    EXPECT_EQ(Count("FTUE:05_Level1_Complete"), 1);
}

TEST_F(ProgressAndFtueTest, InstallThatStartedWithSolvedLevelsNeverGetsStepsOrMilestones) {
    // Four levels already solved on the first run store a 0 under FtueEnabledKey, which silences
    // steps and milestones for good.
    AnalyticsEvents::SetupPlayer(4);
    WinLevel(1);
    AnalyticsEvents::HelpUsed();
    StartRun();
    // Even a later run that sees no solved level keeps the first run's decision.
    AnalyticsEvents::SetupPlayer(0);
    WinLevel(1);
    AnalyticsEvents::Milestone("FirstGarage");
    EXPECT_EQ(store->GetInt(AnalyticsEvents::FtueEnabledKey, -1), 0);
    EXPECT_TRUE(Designs("FTUE:").empty());
    EXPECT_TRUE(Designs("Milestone:").empty());
}

TEST_F(ProgressAndFtueTest, LevelStepsFollowTheTableOnlyInWorldSimple) {
    AnalyticsEvents::SetupPlayer(0);
    for (int level = 1; level <= 21; ++level) WinLevel(level);
    AnalyticsEvents::LevelStart(LevelsWorlds::underwater, 1);
    AnalyticsEvents::LevelComplete(3, 22);
    // Steps 02 and 04 are absent because nothing here reports the lobby or draws a line. Wins at
    // 4, 21 and 22 have no entry, and the underwater start adds none.
    EXPECT_EQ(Designs("FTUE:"),
              (std::vector<std::string>{
                  "FTUE:01_FirstLaunch", "FTUE:03_Level1_Start", "FTUE:05_Level1_Complete",
                  "FTUE:06_Level2_Start", "FTUE:07_Level2_Complete", "FTUE:08_Level3_Complete",
                  "FTUE:09_Level5_Complete", "FTUE:10_Level10_Complete", "FTUE:11_Level20_Complete"}));
}

TEST_F(ProgressAndFtueTest, FirstLineCountsOnlyDuringARunningLevel) {
    AnalyticsEvents::SetupPlayer(0);
    // No level is running, so this line is ignored and must not use up the one-time step that the
    // later line needs.
    AnalyticsEvents::LineDrawn();
    EXPECT_TRUE(Designs("FTUE:04").empty());
    AnalyticsEvents::LevelStart(LevelsWorlds::simple, 1);
    AnalyticsEvents::LineDrawn();
    AnalyticsEvents::LineDrawn();
    EXPECT_EQ(Count("FTUE:04_FirstLine"), 1);
}

TEST_F(ProgressAndFtueTest, StepValueIsSecondsSinceFirstLaunch) {
    AnalyticsEvents::SetupPlayer(0);
    EXPECT_EQ(ValueOf("FTUE:01_FirstLaunch"), 0.0);
    AdvanceUtc(90);
    AnalyticsEvents::Milestone("FirstGarage");
    EXPECT_EQ(ValueOf("Milestone:FirstGarage"), 90.0);
    // A clock set back never gives a negative value.
    AdvanceUtc(-500);
    // The clock now stands 410 seconds before the stored launch (90 - 500), and the difference is
    // raised to 0.
    AnalyticsEvents::Milestone("FirstItemBuy");
    EXPECT_EQ(ValueOf("Milestone:FirstItemBuy"), 0.0);
}

TEST_F(ProgressAndFtueTest, CorruptFirstLaunchGivesZero) {
    AnalyticsEvents::SetupPlayer(0);
    // With the clock 90 seconds on, a readable launch record would give 90, so a 0 below comes
    // from the rejected text.
    AdvanceUtc(90);
    for (const char* text : {"", "12ab", "-"}) {
        store->SetString(AnalyticsEvents::FirstLaunchKey, text);
        // FirstHelp is sent once per install. Removing its marker lets each turn of the loop send
        // it again, and the last row is the one from this turn.
        store->DeleteKey("ga_once_Milestone:FirstHelp");
        AnalyticsEvents::HelpUsed();
        const std::vector<EventRow> rows = Rows(LocalAnalyticsSdk::DesignKind, "Milestone:FirstHelp");
        ASSERT_FALSE(rows.empty());
        EXPECT_EQ(rows.back().value, 0.0) << text;
    }
}

TEST_F(ProgressAndFtueTest, MilestonesOfTheOtherPartsAreSentOnce) {
    AnalyticsEvents::SetupPlayer(0);
    // Milestones are a side effect of these ordinary calls. The repeats add nothing, and the list
    // keeps the order of first sending.
    AnalyticsEvents::RewardedShow("Help");
    AnalyticsEvents::RewardedShow("Help");
    AnalyticsEvents::InterstitialShow("LevelNext");
    AnalyticsEvents::HelpUsed();
    AnalyticsEvents::HelpUsed();
    EXPECT_EQ(Designs("Milestone:"),
              (std::vector<std::string>{"Milestone:FirstRewarded", "Milestone:FirstInterstitial",
                                        "Milestone:FirstHelp"}));
}

}  // namespace
