/*
 * Checks the coin and range arithmetic of a world's level settings, the lookup of a world in the
 * list, and reading that list from JSON through LoadSettings. Fields absent from the JSON keep the
 * values of a default-constructed entry, so the first test also fixes what a sparse file pays.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/LogCapture.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Settings.h"
#include "game/level/GameLevelsSettings.h"

using namespace lh;

TEST(WorldLevelsSettings, DefaultsPay100And10PerStar) {
    const WorldLevelsSettings w;
    EXPECT_EQ(w.LevelCoins(0), 100);
    EXPECT_EQ(w.LevelCoins(3), 130);
}

TEST(WorldLevelsSettings, LevelsCountIncludesBothEnds) {
    WorldLevelsSettings w;
    // Both ends count: 40 - 1 + 1 = 40 levels.
    w.FromLevelNumber = 1;
    w.ToLevelNumber = 40;
    EXPECT_EQ(w.LevelsCount(), 40);
}

TEST(GameLevelsSettings, GetWorldFindsTheFirstEntryOfTheWorld) {
    GameLevelsSettings s;
    s.WorldLevelsSettings.resize(3);
    s.WorldLevelsSettings[0].World = LevelsWorlds::underwater;
    s.WorldLevelsSettings[1].World = LevelsWorlds::simple;
    // The later simple entry keeps the default of 100, so finding 20 shows that the first match
    // was returned.
    s.WorldLevelsSettings[1].BaseCoins = 20;
    s.WorldLevelsSettings[2].World = LevelsWorlds::simple;
    ASSERT_NE(s.GetWorld(LevelsWorlds::simple), nullptr);
    EXPECT_EQ(s.GetWorld(LevelsWorlds::simple)->BaseCoins, 20);
    EXPECT_EQ(s.GetWorld(LevelsWorlds::space), nullptr);
}

TEST(GameLevelsSettings, ReadsWorldsByNameOrNumber) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "linehaul-level-settings";
    std::filesystem::create_directories(dir / "settings");
    // The second world is given by its number, 2, which reads as space, and it leaves out both
    // coin fields.
    std::ofstream(dir / "settings/levels.json") << R"({"WorldLevelsSettings":[
        {"World":"underwater","FromLevelNumber":1,"ToLevelNumber":30,"BaseCoins":20,"CoinsPerStar":5},
        {"World":2,"ToLevelNumber":9}]})";
    Resources resources(dir);
    LogCapture log;
    GameLevelsSettings s;
    ASSERT_TRUE(LoadSettings(resources, "settings/levels", s));
    EXPECT_TRUE(log.Entries().empty());
    ASSERT_EQ(s.WorldLevelsSettings.size(), 2u);
    // 20 + 2 x 5 = 30, from the file's own values.
    EXPECT_EQ(s.GetWorld(LevelsWorlds::underwater)->LevelCoins(2), 30);
    EXPECT_EQ(s.GetWorld(LevelsWorlds::underwater)->LevelsCount(), 30);
    EXPECT_EQ(s.GetWorld(LevelsWorlds::space)->LevelCoins(1), 110);  // defaults kept
    std::filesystem::remove_all(dir);
}
