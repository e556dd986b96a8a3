// The shipped ad settings and which ad units a build uses.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/LogCapture.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Settings.h"
#include "game/ads/AdsSettings.h"

namespace lh {
namespace {

// Two sides of the ad settings are checked: the asset on disk, read into a default object while a
// log capture counts complaints, and the choice of ad units, asked of settings filled in memory.
// The second part loads nothing, so the shipped ids can change without touching its cases.
TEST(AdsSettings, TheShippedAssetReadsWithoutComplaint) {
    Resources resources(LINEHAUL_ASSETS_DIR);
    AdsSettings settings;
    // Has to exist before the load, because it counts what the load logs.
    LogCapture log;
    ASSERT_TRUE(LoadSettings(resources, AdsSettings::Path, settings));
    EXPECT_EQ(log.Count(LogLevel::Warning) + log.Count(LogLevel::Error), 0) << "no unknown or bad keys";
    EXPECT_FALSE(settings._rewardedId.empty());
    EXPECT_FALSE(settings._interstitialId.empty());
    EXPECT_FLOAT_EQ(settings._interstitialPeriod, 300);
    EXPECT_FALSE(settings._houseFailLoads) << "the shipped game's loads do not fail on purpose";
    EXPECT_FALSE(settings._promoStoreUrl.empty());
}

// One build and the two unit ids it must get. The name becomes part of the test's name, so it has
// to be unique and free of spaces.
struct UnitCase {
    const char* name;
    bool forceTestAds;
    bool debugBuild;
    AdsPlatform platform;
    const char* rewarded;
    const char* interstitial;
};

class AdUnits : public testing::TestWithParam<UnitCase> {};

TEST_P(AdUnits, TestUnitsInDebugBuildsOrWhenForced) {
    const UnitCase& c = GetParam();
    AdsSettings settings;
    // Four different ids, so that mixing up the platforms or the two ad types fails a case.
    settings._rewardedId = "android-r";
    settings._interstitialId = "android-i";
    settings._iosRewardedId = "ios-r";
    settings._iosInterstitialId = "ios-i";
    settings._forceTestAds = c.forceTestAds;
    EXPECT_EQ(settings.RewardedId(c.debugBuild, c.platform), c.rewarded);
    EXPECT_EQ(settings.InterstitialId(c.debugBuild, c.platform), c.interstitial);
}

// Either switch alone is enough for the test units, and the platform's own ids then no longer
// count: ForcedInRelease is an iOS release build, yet it expects house-test-rewarded and not
// ios-r.
INSTANTIATE_TEST_SUITE_P(
    Cases, AdUnits,
    testing::Values(UnitCase{"ReleaseAndroid", false, false, AdsPlatform::Android, "android-r", "android-i"},
                    UnitCase{"ReleaseIos", false, false, AdsPlatform::IOS, "ios-r", "ios-i"},
                    UnitCase{"DebugBuild", false, true, AdsPlatform::Android, "house-test-rewarded",
                             "house-test-interstitial"},
                    UnitCase{"ForcedInRelease", true, false, AdsPlatform::IOS, "house-test-rewarded",
                             "house-test-interstitial"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lh
