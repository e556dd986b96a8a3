// Rewarded ads on the house network: the reward only after the countdown, no reward and the
// failure callback on every other path, and the analytics events with the placement and the
// ad unit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/game/ads/AdsFixture.h"

namespace lh {
namespace {

using Ad = RecordingAnalytics::Ad;

struct Outcome {
    std::vector<std::string> calls;
};

// Three frames are enough for both loads to finish. The hand-over happens at loading: nothing is
// shown here, yet the ad units are already reported.
TEST_F(AdsTest, ALoadedAdIsHandedToAnalyticsWithItsAdUnit) {
    Start();
    Frames(3);
    ASSERT_TRUE(rewarded->IsReady());
    ASSERT_TRUE(interstitial->IsReady());
    // The whole list is compared, so a second hand-over for either ad, or interstitial before
    // rewarded, fails.
    EXPECT_EQ(analytics.handOvers,
              (std::vector<std::string>{"RewardedVideo:unit-rewarded", "Interstitial:unit-interstitial"}));
}

// How the rewarded ad ends, after how many seconds on screen, and what the owner is told.
struct RewardCase {
    const char* name;
    // Counted on top of the single frame that runs between Show and the lookup of the overlay.
    float watchSeconds;
    // True presses Skip, which must be visible at that moment; false presses Close, which needs
    // the countdown to be over.
    bool closeWithSkip;
    bool success;
};

class RewardedCountdown : public AdsTest, public testing::WithParamInterface<RewardCase> {};

// Both callbacks append to one list, so comparing that list proves that exactly one of them ran,
// once, and with the placement given to Show. The 4.8 s and 5.1 s cases sit on either side of the
// countdown's end: the first still finds Skip and fails, the second finds the countdown over and
// pays.
TEST_P(RewardedCountdown, SuccessOnlyOnceTheCountdownEnded) {
    const RewardCase& c = GetParam();
    Start();
    Frames(3);
    ASSERT_TRUE(rewarded->IsReady());
    std::vector<std::string> calls;
    rewarded->Show(
        "WinX2Coins", [&](const std::string& p) { calls.push_back("success:" + p); },
        [&](const std::string& p) { calls.push_back("failed:" + p); });
    EXPECT_FALSE(rewarded->IsReady()) << "not ready while it shows";
    Frames(1);
    HouseAdOverlay* overlay = Overlay();
    // An assert rather than an expect, because the lines below dereference the overlay.
    ASSERT_NE(overlay, nullptr);
    Seconds(c.watchSeconds);
    if (c.closeWithSkip) {
        ASSERT_TRUE(overlay->SkipButton()->gameObject().ActiveInHierarchy())
            << "Skip shows during the countdown";
        EXPECT_FALSE(overlay->CloseButton()->gameObject().ActiveInHierarchy());
        Click(overlay->SkipButton());
    } else {
        ASSERT_TRUE(overlay->IsCountdownOver());
        Click(overlay->CloseButton());
    }
    Frames(2);
    // The overlay is looked up afresh; the pointer taken before the click must not be used once
    // the ad has closed.
    EXPECT_EQ(Overlay(), nullptr);
    EXPECT_EQ(calls, std::vector<std::string>{std::string(c.success ? "success" : "failed") + ":WinX2Coins"});
    const Ad shown{AdAction::Show, AdType::RewardedVideo, "WinX2Coins", std::nullopt};
    // Calling front() or back() on an empty vector is undefined, so the test has to stop here if
    // no ad event came.
    ASSERT_FALSE(analytics.ads.empty());
    EXPECT_EQ(analytics.ads.front(), shown);
    if (c.success) {
        EXPECT_EQ(analytics.ads.back(),
                  (Ad{AdAction::RewardReceived, AdType::RewardedVideo, "WinX2Coins", std::nullopt}));
    } else {
        // A skip adds no ad event after Show. It is reported as a design event instead, with the
        // placement as its last part.
        EXPECT_EQ(analytics.ads.size(), 1u);
        EXPECT_EQ(analytics.designs.back(), "Ads:RewardedSkipped:WinX2Coins");
    }
    EXPECT_TRUE(rewarded->IsReady()) << "the next ad was loaded";
}

// The case name becomes the suffix of the test name, so it must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, RewardedCountdown,
                         testing::Values(RewardCase{"SkipAtOnce", 0.2f, true, false},
                                         RewardCase{"SkipAtTwoSeconds", 2, true, false},
                                         RewardCase{"SkipJustBeforeTheEnd", 4.8f, true, false},
                                         RewardCase{"CloseAfterTheCountdown", 5.1f, false, true},
                                         RewardCase{"CloseLongAfter", 20, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Paths that never pay: the owner hears "failed" (with the placement), once, and analytics gets
// the failure kind.
TEST_F(AdsTest, NotReadyFailsAtOnceAsNoFillAndStartsALoad) {
    Start();
    // Set before any frame runs, so the load made during the next three frames is the one that
    // fails. The count of 1 is then used up, and the load that Show asks for succeeds two frames
    // later.
    house->FailNextLoads(1);
    Frames(3);
    ASSERT_FALSE(rewarded->IsReady());
    std::vector<std::string> calls;
    rewarded->Show(
        "Help", [&](const std::string& p) { calls.push_back("success:" + p); },
        [&](const std::string& p) { calls.push_back("failed:" + p); });
    // Checked before another frame runs: with no ad ready, Show calls the failure callback before
    // it returns.
    EXPECT_EQ(calls, std::vector<std::string>{"failed:Help"});
    EXPECT_EQ(analytics.ads,
              (std::vector<Ad>{{AdAction::FailedShow, AdType::RewardedVideo, "Help", AdError::NoFill}}));
    EXPECT_TRUE(rewarded->Slot().IsLoading()) << "a not-ready show asks for an ad";
    Frames(2);
    EXPECT_TRUE(rewarded->IsReady());
}

TEST_F(AdsTest, AShowFailureFailsWithTheUnspecifiedKind) {
    Start();
    Frames(3);
    // Set once the ad is loaded, so Show gets past the ready check and fails while putting the ad
    // up. That is why the error below is Undefined and not NoFill.
    house->FailNextShows(1);
    std::vector<std::string> calls;
    rewarded->Show(
        "Help", [&](const std::string& p) { calls.push_back("success:" + p); },
        [&](const std::string& p) { calls.push_back("failed:" + p); });
    Frames(2);
    EXPECT_EQ(Overlay(), nullptr);
    EXPECT_EQ(calls, std::vector<std::string>{"failed:Help"});
    EXPECT_EQ(analytics.ads.back(),
              (Ad{AdAction::FailedShow, AdType::RewardedVideo, "Help", AdError::Undefined}));
}

// Each request counts both of its callbacks in one number, so any call at all is noticed. The
// first ends at 1 and the second stays at 0, although its placement differs.
TEST_F(AdsTest, AShowWhileOneShowsIsIgnoredWithoutCallbacks) {
    Start();
    Frames(3);
    int first = 0, second = 0;
    rewarded->Show(
        "WinX2Coins", [&](const std::string&) { ++first; }, [&](const std::string&) { ++first; });
    rewarded->Show(
        "Help", [&](const std::string&) { ++second; }, [&](const std::string&) { ++second; });
    Seconds(5.2f);
    Click(Overlay()->CloseButton());
    Frames(2);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    // The ignored request leaves no FailedShow event either; the two entries are the Show and the
    // RewardReceived of the first ad.
    EXPECT_EQ(analytics.ads.size(), 2u) << "one show, one reward";
}

TEST_F(AdsTest, TheNextLoadStartsBeforeTheOwnersCallbackRuns) {
    Start();
    Frames(3);
    bool loadingAtCallback = false;
    // The loading state is read inside the callback, since by the time the frames below have run
    // the load may already be finished. Skip is pressed during the countdown, so the failure
    // callback is the one that runs and the success one can be null.
    rewarded->Show("WinX2Coins", nullptr,
                   [&](const std::string&) { loadingAtCallback = rewarded->Slot().IsLoading(); });
    Frames(2);
    Click(Overlay()->SkipButton());
    Frames(2);
    EXPECT_TRUE(loadingAtCallback);
}

TEST_F(AdsTest, ClickingTheCardReportsAClickOnTheRewardedAd) {
    Start();
    Frames(3);
    rewarded->Show("Help", nullptr, nullptr);
    Frames(2);
    Click(Overlay()->CardButton());
    EXPECT_EQ(analytics.ads.back(), (Ad{AdAction::Clicked, AdType::RewardedVideo, "Help", std::nullopt}));
    EXPECT_NE(Overlay(), nullptr) << "a click does not close the ad";
}

// An ad whose "closed" never arrives (here: the player walks away from it) is ended by the
// watchdog; the reward already earned is kept, and the owner hears back once.
TEST_F(AdsTest, TheWatchdogEndsAShowThatNeverCloses) {
    Start();
    Frames(3);
    std::vector<std::string> calls;
    rewarded->Show(
        "WinX2Coins", [&](const std::string&) { calls.push_back("success"); },
        [&](const std::string&) { calls.push_back("failed"); });
    // Six seconds outlast the countdown, so the reward is earned while the ad stays open. That is
    // why the watchdog later reports success and not failure.
    Seconds(6);
    ASSERT_NE(Overlay(), nullptr);
    // The clock is set by hand to one second on either side of the limit: at the limit minus one
    // nobody is told anything, at the limit plus one the show is ended.
    now = RewardedAdService::ShowTimeoutSeconds - 1;
    Frames(1);
    EXPECT_TRUE(calls.empty());
    now = RewardedAdService::ShowTimeoutSeconds + 1;
    Frames(3);
    EXPECT_EQ(calls, std::vector<std::string>{"success"});
    EXPECT_EQ(Overlay(), nullptr) << "the ad left the screen";
    EXPECT_FALSE(rewarded->IsShowing());
}

// The scene going while the ad shows closes it: no reward during the countdown, and the
// service is free for the next show.
TEST_F(AdsTest, AnAdGoneWithItsSceneCountsAsClosed) {
    Start();
    Frames(3);
    std::vector<std::string> calls;
    rewarded->Show(
        "Help", [&](const std::string&) { calls.push_back("success"); },
        [&](const std::string&) { calls.push_back("failed"); });
    Seconds(1);
    // Destroys the overlay's object directly, with no button pressed, as an unloading scene would.
    // One second is well inside the countdown, so the owner is told "failed".
    harness.scene().Destroy(&Overlay()->gameObject());
    Frames(3);
    EXPECT_EQ(calls, std::vector<std::string>{"failed"});
    EXPECT_FALSE(rewarded->IsShowing());
}

}  // namespace
}  // namespace lh
