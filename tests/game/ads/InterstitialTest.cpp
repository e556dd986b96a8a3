// Interstitials never hold the player: not ready, failing or shown, onClosed runs once.
#include <gtest/gtest.h>

#include "tests/game/ads/AdsFixture.h"

namespace lh {
namespace {

using Ad = RecordingAnalytics::Ad;

TEST_F(AdsTest, AnInterstitialWithoutPlacementIsReportedUnderDefault) {
    Start();
    Frames(3);
    int closed = 0;
    interstitial->Show([&] { ++closed; });
    Frames(2);
    EXPECT_EQ(analytics.ads.front(), (Ad{AdAction::Show, AdType::Interstitial, "Default", std::nullopt}));
    HouseAdOverlay* overlay = Overlay();
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->SkipButton(), nullptr) << "an interstitial has no skip";
    // 2.9 s are 174 frames, with the two above 176, about 2.93 s and short of the countdown. The
    // 0.2 s below bring it to 188 frames, about 3.13 s.
    Seconds(2.9f);
    EXPECT_FALSE(overlay->CloseButton()->gameObject().ActiveInHierarchy()) << "3 s before it can close";
    Seconds(0.2f);
    Click(overlay->CloseButton());
    Frames(2);
    EXPECT_EQ(closed, 1);
}

TEST_F(AdsTest, AnInterstitialNotReadyClosesAtOnceAndLoads) {
    Start();
    house->FailNextLoads(2);  // the rewarded ad's load and the interstitial's
    Frames(3);
    int closed = 0;
    interstitial->Show([&] { ++closed; }, "LevelNext");
    // No frame has run since Show, so onClosed was called inside it.
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(analytics.ads.empty());
    // The clock still stands at 0, before any retry is due, so it was Show that started this load.
    EXPECT_TRUE(interstitial->Slot().IsLoading());
}

TEST_F(AdsTest, AnInterstitialFailingToShowClosesWhenTheFailureArrives) {
    Start();
    Frames(3);
    house->FailNextShows(1);
    int closed = 0;
    interstitial->Show([&] { ++closed; }, "LevelHome");
    // The failure comes with a later tick, not from within Show.
    EXPECT_EQ(closed, 0);
    Frames(2);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(analytics.ads.back(),
              (Ad{AdAction::FailedShow, AdType::Interstitial, "LevelHome", AdError::Undefined}));
}

TEST_F(AdsTest, TheInterstitialWatchdogClosesAShowThatNeverEnds) {
    Start();
    Frames(3);
    int closed = 0;
    interstitial->Show([&] { ++closed; }, "LevelNext");
    // Adds 10 so the sum tells the callbacks apart: 1 is the first alone, 2 the first twice, 11
    // both.
    interstitial->Show([&] { closed += 10; }, "LevelHome");
    Seconds(4);
    // Frames do not move the services' clock, so the timeout is reached only by setting it here;
    // the next ticks then notice it.
    now = InterstitialAdService::ShowTimeoutSeconds + 1;
    Frames(2);
    EXPECT_EQ(closed, 1) << "the first onClosed once, the ignored second never";
    EXPECT_EQ(Overlay(), nullptr);
}

}  // namespace
}  // namespace lh
