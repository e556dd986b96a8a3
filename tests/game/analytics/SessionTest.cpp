/*
 * Checks when a session ends, what its closing event says, and how screen, startup and click
 * events are reported. AppPause(true) stores the current place and the seconds played.
 * AppPause(false) drops that record after a short pause, or sends a SessionEnd event and starts a
 * new session after a long one. A record left by a run that never resumed is sent by the next
 * Initialize.
 */
#include <gtest/gtest.h>

#include "tests/game/analytics/AnalyticsFixture.h"

using namespace lh;

namespace {

using SessionTest = AnalyticsTest;

TEST_F(SessionTest, ShortPauseContinuesTheSessionAndForgetsTheEndRecord) {
    AnalyticsEvents::Initialize();
    Wait(20);
    AnalyticsEvents::AppPause(true);
    EXPECT_EQ(store->GetString(AnalyticsEvents::SessionEndPlaceKey), "Screen:none");
    EXPECT_EQ(store->GetInt(AnalyticsEvents::SessionEndSecondsKey), 20);
    // 59 seconds still continues the session, while the 61 seconds of the next test end it, so the
    // two tests enclose the limit.
    Wait(59);
    AnalyticsEvents::AppPause(false);
    EXPECT_TRUE(Designs("SessionEnd:").empty());
    EXPECT_FALSE(store->HasKey(AnalyticsEvents::SessionEndPlaceKey));
    EXPECT_FALSE(store->HasKey(AnalyticsEvents::SessionEndSecondsKey));
}

TEST_F(SessionTest, LongPauseEndsTheSessionAtResumeAndStartsANewOne) {
    AnalyticsEvents::Initialize();
    Wait(10);
    AnalyticsEvents::LevelStart(LevelsWorlds::simple, 3);
    Wait(15.5f);
    AnalyticsEvents::AppPause(true);
    Wait(61);
    // Nothing is sent while the app is in the background, since the length of the pause is known
    // only at resume.
    EXPECT_TRUE(Designs("SessionEnd:").empty());
    AnalyticsEvents::AppPause(false);
    // 25.5 s rounds to the even 26.
    EXPECT_EQ(Designs("SessionEnd:"), std::vector<std::string>{"SessionEnd:Level:simple:level_003"});
    EXPECT_EQ(ValueOf("SessionEnd:Level:simple:level_003"), 26.0);
    EXPECT_FALSE(store->HasKey(AnalyticsEvents::SessionEndPlaceKey));

    // The next session counts from the resume.
    Wait(5);
    AnalyticsEvents::LevelComplete(3, 3);
    AnalyticsEvents::AppPause(true);
    Wait(100);
    AnalyticsEvents::AppPause(false);
    // The value is 5 because neither the 61 nor the 100 seconds in the background count as play
    // time.
    EXPECT_EQ(ValueOf("SessionEnd:Win:simple:level_003"), 5.0);
}

TEST_F(SessionTest, PauseTwiceKeepsTheFirstMoment) {
    AnalyticsEvents::Initialize();
    Wait(4);
    AnalyticsEvents::AppPause(true);
    Wait(40);
    // The second pause must not restart the count. Resume comes 80 seconds after the first pause,
    // which ends the session, but only 40 after the second, which would have continued it.
    AnalyticsEvents::AppPause(true);
    Wait(40);
    AnalyticsEvents::AppPause(false);
    AnalyticsEvents::AppPause(false);
    EXPECT_EQ(ValueOf("SessionEnd:Screen:none"), 4.0);
}

TEST_F(SessionTest, RunKilledInTheBackgroundIsReportedAtTheNextStart) {
    harness->engine().scenes().Register("StartScene", [](Scene&) {});
    harness->engine().scenes().LoadNow("StartScene");
    AnalyticsEvents::Initialize();
    Wait(33);
    AnalyticsEvents::AppPause(true);
    // A new run without a resume plays the part of the killed one. Only the stored record
    // survives, and it stays unsent until Initialize.
    StartRun();
    EXPECT_TRUE(Designs("SessionEnd:").empty());
    AnalyticsEvents::Initialize();
    EXPECT_EQ(ValueOf("SessionEnd:Screen:StartScene"), 33.0);
    EXPECT_FALSE(store->HasKey(AnalyticsEvents::SessionEndPlaceKey));
    // Reported once.
    StartRun();
    AnalyticsEvents::Initialize();
    EXPECT_EQ(Count("SessionEnd:Screen:StartScene"), 1);
}

TEST_F(SessionTest, ScreensReportTheirLoadTimeWhenALoadWasRequested) {
    AnalyticsEvents::ScreenOpened("StartScene");
    Wait(1);
    AnalyticsEvents::SceneLoadRequested();
    Wait(1.5f);
    AnalyticsEvents::ScreenOpened("Game Level");
    // The first opening used up the load request, so this one gives a Screen event without a load
    // time. The 1.5 seconds run from the request, not from the previous screen.
    AnalyticsEvents::ScreenOpened("Game Level");
    EXPECT_EQ(Designs("Screen:"),
              (std::vector<std::string>{"Screen:StartScene", "Screen:Game_Level", "Screen:Game_Level"}));
    EXPECT_EQ(Designs("Tech:"), std::vector<std::string>{"Tech:SceneLoad:Game_Level"});
    EXPECT_EQ(ValueOf("Tech:SceneLoad:Game_Level"), 1.5);
}

TEST_F(SessionTest, StartupIsReportedAtTheFirstLobbyOfARun) {
    Wait(3);
    // Only the first lobby of a run sends Tech:Startup, valued with the seconds since the run
    // began. The second lobby adds nothing, so the total of 2 needs the new run.
    AnalyticsEvents::LobbyOpened();
    Wait(3);
    AnalyticsEvents::LobbyOpened();
    EXPECT_EQ(ValueOf("Tech:Startup"), 3.0);
    StartRun();
    AnalyticsEvents::LobbyOpened();
    EXPECT_EQ(Count("Tech:Startup"), 2);
}

TEST_F(SessionTest, ClicksNameScreenAndButtonSafely) {
    AnalyticsEvents::Click("Lobby", "Start");
    AnalyticsEvents::Click("Garage", "Test Drive");
    EXPECT_EQ(Designs("UI:"), (std::vector<std::string>{"UI:Lobby:Start", "UI:Garage:Test_Drive"}));
}

}  // namespace
