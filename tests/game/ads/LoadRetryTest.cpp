// The back-off of failed ad loads, on its own and through a service whose loads fail.
#include <gtest/gtest.h>

#include <vector>

#include "game/ads/AdLoadRetry.h"
#include "tests/game/ads/AdsFixture.h"

namespace lh {
namespace {

TEST(AdLoadRetry, FailuresInARowWaitTwiceAsLongUpToSixtyFourSeconds) {
    double now = 100;
    AdLoadRetry retry([&] { return now; });
    const std::vector<double> waits = {2, 4, 8, 16, 32, 64, 64, 64};
    for (size_t i = 0; i < waits.size(); ++i) {
        retry.Schedule();
        EXPECT_DOUBLE_EQ(retry.RetryTime() - now, waits[i]) << "failure " << i + 1;
        now = retry.RetryTime();
    }
    retry.Reset();
    retry.Schedule();
    EXPECT_DOUBLE_EQ(retry.RetryTime() - now, 2) << "a success resets the wait";
}

TEST(AdLoadRetry, IsDueFromItsTimeOnAndNotAfterCancel) {
    double now = 0;
    AdLoadRetry retry([&] { return now; });
    EXPECT_FALSE(retry.IsDue()) << "nothing pending";
    retry.Schedule();
    now = 1.99;
    EXPECT_FALSE(retry.IsDue());
    now = 2;
    EXPECT_TRUE(retry.IsDue());
    retry.Cancel();
    EXPECT_FALSE(retry.IsDue());
    retry.Schedule();
    EXPECT_DOUBLE_EQ(retry.RetryTime() - now, 4) << "a cancel keeps the back-off";
}

// The service retries on its own when the retry comes due, each failure logged and waited out
// a little longer, and one success makes the ad ready and resets the wait.
TEST_F(AdsTest, RewardedLoadsRetryOnTheBackOffUntilOneSucceeds) {
    Start();
    // The rewarded and the interstitial service load side by side, the rewarded one first: the
    // interstitial's third load takes the last failure, the rewarded one fails three times.
    house->FailNextLoads(5);
    Frames(3);
    EXPECT_FALSE(rewarded->IsReady());
    EXPECT_DOUBLE_EQ(rewarded->Slot().Retry().RetryTime(), 2);
    now = 1.9;
    Frames(2);
    EXPECT_FALSE(rewarded->Slot().IsLoading()) << "not due yet";
    now = 2;
    Frames(2);
    EXPECT_DOUBLE_EQ(rewarded->Slot().Retry().RetryTime(), 2 + 4);
    now = 6;
    Frames(2);
    EXPECT_DOUBLE_EQ(rewarded->Slot().Retry().RetryTime(), 6 + 8);
    now = 14;
    Frames(2);
    EXPECT_TRUE(rewarded->IsReady()) << "the fourth load succeeds";
    EXPECT_TRUE(interstitial->IsReady());
    EXPECT_DOUBLE_EQ(rewarded->Slot().Retry().RetryTime(), -1);
}

TEST_F(AdsTest, TheSettingsSwitchFailsEveryLoad) {
    settings._houseFailLoads = true;
    Start();
    for (double t : {0.0, 2.0, 6.0, 14.0, 30.0}) {
        now = t;
        Frames(2);
        EXPECT_FALSE(rewarded->IsReady()) << t;
        EXPECT_FALSE(interstitial->IsReady()) << t;
    }
    EXPECT_DOUBLE_EQ(rewarded->Slot().Retry().RetryTime(), 30 + 32);
}

}  // namespace
}  // namespace lh
