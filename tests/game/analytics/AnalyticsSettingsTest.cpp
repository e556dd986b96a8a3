/*
 * Writes a small settings file into a temporary directory and loads it through the resource
 * system, checking that both values reach the settings object.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/resources/Resources.h"
#include "engine/resources/Settings.h"
#include "game/analytics/AnalyticsSettings.h"
#include "tests/engine/store/TempDir.h"

using namespace lh;

namespace {

TEST(AnalyticsSettingsTest, ReadsTheSwitchAndTheAdNetworkName) {
    TempDir root;
    std::filesystem::create_directories(root.File("settings"));
    TempDir::Write(root.File("settings/analytics.json"), R"({"enabled": false, "adSdkName": "admob"})");
    Resources resources(root.Path());
    AnalyticsSettings settings;
    // The switch is on by default, so the false seen after loading can only have come from the
    // file.
    EXPECT_TRUE(settings.enabled);
    ASSERT_TRUE(LoadSettings(resources, AnalyticsSettings::Path, settings));
    EXPECT_FALSE(settings.enabled);
    EXPECT_EQ(settings.adSdkName, "admob");
}

}  // namespace
