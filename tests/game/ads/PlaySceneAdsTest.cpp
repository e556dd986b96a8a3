// Interstitials when leaving a level: at most once per period of game time counted from the
// last one (or from the first level scene of the run), only the first of two leave requests
// while one shows, and no leave trapped by an ad that never closes.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/testing/TestHarness.h"
#include "game/ads/IInterstitial.h"
#include "game/ads/PlaySceneAdsController.h"
#include "game/level/play/GameUIHandle.h"

namespace lh {
namespace {

// An interstitial driven by hand: ready or not, and closed when told.
class ScriptedInterstitial : public IInterstitial {
public:
    bool IsReady() const override { return ready && !onClosed; }
    void Show(std::function<void()> closed, const std::string& placement) override {
        if (onClosed) return;
        if (!ready) {
            if (closed) closed();
            return;
        }
        placements.push_back(placement);
        onClosed = std::move(closed);
    }
    void Close() {
        auto closed = std::move(onClosed);
        onClosed = nullptr;
        if (closed) closed();
    }

    bool ready = true;
    std::vector<std::string> placements;
    std::function<void()> onClosed;
};

class PlaySceneAds : public testing::Test {
protected:
    PlaySceneAds() {
        PlaySceneAdsController::ResetRun();
        ui = harness.scene().CreateGameObject("GameUI")->AddComponent<GameUIHandle>();
    }
    ~PlaySceneAds() override { PlaySceneAdsController::ResetRun(); }

    // A level scene's controller created at the current game time, its hook installed.
    std::unique_ptr<PlaySceneAdsController> Controller() {
        auto c = std::make_unique<PlaySceneAdsController>(
            ui, interstitial, 300, [this] { return gameTime; }, [this] { return realTime; });
        c->Initialize();
        return c;
    }
    // Leaves through the level UI's hook; the leave action counts into `leaves`.
    void Leave(const std::string& reason) {
        ui->LeaveLevel(reason, [this, reason] { leaves.push_back(reason); });
    }

    TestHarness harness;
    GameUIHandle* ui = nullptr;
    ScriptedInterstitial interstitial;
    double gameTime = 0, realTime = 0;
    std::vector<std::string> leaves;
};

// Game seconds since the first level scene (created at 0) when the player leaves, and whether
// an interstitial comes first.
struct PeriodCase {
    double leaveAt;
    bool shows;
};

class InterstitialPeriod : public PlaySceneAds, public testing::WithParamInterface<PeriodCase> {};

TEST_P(InterstitialPeriod, MoreThanOnePeriodAfterTheLastShowsOne) {
    auto controller = Controller();
    gameTime = GetParam().leaveAt;
    Leave("Next");
    if (GetParam().shows) {
        EXPECT_EQ(interstitial.placements, std::vector<std::string>{"LevelNext"});
        EXPECT_TRUE(leaves.empty()) << "the leave waits for the ad";
        interstitial.Close();
    } else {
        EXPECT_TRUE(interstitial.placements.empty());
    }
    EXPECT_EQ(leaves, std::vector<std::string>{"Next"});
}

INSTANTIATE_TEST_SUITE_P(Cases, InterstitialPeriod,
                         testing::Values(PeriodCase{10, false}, PeriodCase{299, false},
                                         PeriodCase{300, false}, PeriodCase{300.5, true},
                                         PeriodCase{301, true}, PeriodCase{5000, true}));

TEST_F(PlaySceneAds, ThePeriodCountsFromTheLastShowAcrossLevelScenes) {
    auto first = Controller();
    gameTime = 301;
    Leave("Next");
    interstitial.Close();
    first->Dispose();
    first.reset();

    auto second = Controller();
    for (double t : {350.0, 500.0, 601.0, 602.0}) {
        gameTime = t;
        Leave("Restart");
    }
    interstitial.Close();
    EXPECT_EQ(interstitial.placements, (std::vector<std::string>{"LevelNext", "LevelRestart"}))
        << "none at 350, 500 and 601 (300 after 301 is not more), one at 602";
    EXPECT_EQ(leaves.size(), 5u);
}

// The first level scene of a run created at game time 10: nothing before 310.
TEST_F(PlaySceneAds, TheRunsFirstLevelSceneStartsThePeriod) {
    gameTime = 10;
    auto first = Controller();
    first->Dispose();
    first.reset();
    gameTime = 200;
    auto second = Controller();
    gameTime = 309;
    Leave("Home");
    EXPECT_TRUE(interstitial.placements.empty()) << "the later scene does not restart the period";
    gameTime = 311;
    Leave("Home");
    EXPECT_EQ(interstitial.placements, std::vector<std::string>{"LevelHome"});
}

// A shown interstitial at game time 0 is a real time, not "never shown".
TEST_F(PlaySceneAds, AShowAtGameTimeZeroIsNotTakenForNeverShown) {
    PlaySceneAdsController::LastShowedTime = 0;
    PlaySceneAdsController::HasLastShowedTime = true;
    gameTime = 250;
    auto controller = Controller();
    gameTime = 299;
    Leave("Next");
    EXPECT_TRUE(interstitial.placements.empty()) << "299 s after the show at 0, not a fresh period from 250";
    gameTime = 301;
    Leave("Next");
    EXPECT_EQ(interstitial.placements.size(), 1u);
}

// On the engine's own game clock: seconds spent frozen (time scale 0) do not count.
TEST_F(PlaySceneAds, TimeSpentFrozenDoesNotCount) {
    Time& time = harness.engine().time();
    PlaySceneAdsController controller(
        ui, interstitial, 300, [&time] { return time.GameTime(); },
        [&time] { return time.RealtimeSinceStartup(); });
    controller.Initialize();
    harness.AdvanceSeconds(200);
    time.SetTimeScale(0);
    harness.AdvanceSeconds(150);
    time.SetTimeScale(1);
    harness.AdvanceSeconds(90);
    Leave("Next");
    EXPECT_TRUE(interstitial.placements.empty()) << "290 s of play, 150 s frozen";
    harness.AdvanceSeconds(20);
    Leave("Next");
    EXPECT_EQ(interstitial.placements, std::vector<std::string>{"LevelNext"});
}

TEST_F(PlaySceneAds, ANotReadyInterstitialLeavesAtOnce) {
    auto controller = Controller();
    interstitial.ready = false;
    gameTime = 400;
    Leave("Home");
    EXPECT_EQ(leaves, std::vector<std::string>{"Home"});
    EXPECT_FALSE(controller->IsWaitingForAd());
}

TEST_F(PlaySceneAds, TwoLeaveButtonsWhileItShowsRunOnlyTheFirstAfterTheAdCloses) {
    auto controller = Controller();
    gameTime = 400;
    Leave("Next");
    Leave("Home");
    EXPECT_TRUE(leaves.empty());
    interstitial.Close();
    EXPECT_EQ(leaves, std::vector<std::string>{"Next"});
}

// An ad that never closes holds later leave requests back only for a while.
TEST_F(PlaySceneAds, AnAdThatNeverClosesDoesNotBlockLaterLeaves) {
    auto controller = Controller();
    gameTime = 400;
    Leave("Next");
    realTime = PlaySceneAdsController::WaitTimeoutSeconds - 1;
    Leave("Home");
    EXPECT_TRUE(leaves.empty()) << "still waiting for the first";
    realTime = PlaySceneAdsController::WaitTimeoutSeconds + 1;
    std::function<void()> late = std::move(interstitial.onClosed);  // its close is held back
    interstitial.onClosed = nullptr;
    Leave("Home");
    EXPECT_EQ(leaves, std::vector<std::string>{"Home"});
    EXPECT_FALSE(controller->IsWaitingForAd());
    late();
    EXPECT_EQ(leaves, std::vector<std::string>{"Home"})
        << "a close after the wait was given up leaves nothing";
}

TEST_F(PlaySceneAds, DisposeClearsOnlyItsOwnHook) {
    auto controller = Controller();
    controller->Dispose();
    EXPECT_FALSE(ui->BeforeLeaveLevel) << "its own hook goes";

    auto again = Controller();
    int other = 0;
    ui->BeforeLeaveLevel = [&](const std::string&, std::function<void()>) { ++other; };
    again->Dispose();
    ASSERT_TRUE(ui->BeforeLeaveLevel) << "someone else's hook stays";
    Leave("Next");
    EXPECT_EQ(other, 1);
}

}  // namespace
}  // namespace lh
