/*
 * Pins down the number handling of LevelsSettings: the help price, the per-world level lists and
 * the resource name a level number turns into. A settings object is built from world lists and has
 * to be indexed by BuildLevelsMap, directly or through InstallBindings, before the lookups are
 * used. The last test needs no settings, since LegacyResourceName works from its two arguments
 * alone.
 */
#include <gtest/gtest.h>

#include "engine/base/Str.h"
#include "engine/core/LogCapture.h"
#include "engine/di/DiContainer.h"
#include "game/level/LevelsSettings.h"
#include "game/level/PlayLevelBuilder.h"

using namespace lh;

namespace {

// Numbers run from 1, not 0, so World(w, 2) lists levels 1 and 2, and 0 templates gives a listed
// world with no levels.
WorldLevels World(LevelsWorlds world, int templates) {
    WorldLevels w;
    w.World = world;
    for (int i = 1; i <= templates; ++i) w.Levels.push_back({i, Cat("Prefabs/Levels/Level", i)});
    return w;
}

}  // namespace

TEST(LevelsSettings, PriceGrowsByStepWithinMinAndMax) {
    const LevelsSettings s;
    // The prices fit 100 + 200 x helps held within 100 and 1000: 4 helps give 900, 5 would give
    // 1100 and stop at 1000, and -1 would give -100 and is raised to 100.
    const std::pair<int, int> cases[] = {{0, 100}, {1, 300}, {4, 900}, {5, 1000}, {9, 1000}, {-1, 100}};
    for (auto [helps, price] : cases) EXPECT_EQ(s.Price(helps), price) << helps;
}

TEST(LevelsSettings, LevelIsOldVersionBeyondTheTemplateCount) {
    LevelsSettings s({World(LevelsWorlds::simple, 20)});
    ASSERT_TRUE(s.BuildLevelsMap());
    EXPECT_FALSE(s.IsLevelOldVersion(LevelsWorlds::simple, 20));
    EXPECT_TRUE(s.IsLevelOldVersion(LevelsWorlds::simple, 21));
}

TEST(LevelsSettings, GetLevelFindsTheEntryByNumberOrNone) {
    WorldLevels simple = World(LevelsWorlds::simple, 0);
    // Numbers are out of order and 3 occurs twice, so a lookup by list position or one that takes
    // the last duplicate would fail here.
    simple.Levels = {{3, "Prefabs/Three"}, {1, "Prefabs/One"}, {3, "Prefabs/SecondThree"}};
    LevelsSettings s({simple, World(LevelsWorlds::space, 2)});
    ASSERT_TRUE(s.BuildLevelsMap());
    ASSERT_NE(s.GetLevel(LevelsWorlds::simple, 3), nullptr);
    EXPECT_EQ(s.GetLevel(LevelsWorlds::simple, 3)->LevelPrefab, "Prefabs/Three");
    EXPECT_EQ(s.GetLevel(LevelsWorlds::simple, 2), nullptr);
    LogCapture log;
    EXPECT_EQ(s.GetLevel(LevelsWorlds::underwater, 1), nullptr);  // unlisted: silently none
    EXPECT_TRUE(log.Entries().empty());
    EXPECT_EQ(s.GetLevels(LevelsWorlds::space).size(), 2u);
    // The shadowed second entry for level 3 stays in the list; only GetLevel passes over it.
    EXPECT_EQ(s.GetWorldSettings(LevelsWorlds::simple).Levels.size(), 3u);
}

TEST(LevelsSettings, UnlistedWorldIsAnErrorForTheWorldLookups) {
    LevelsSettings s({World(LevelsWorlds::simple, 1)});
    ASSERT_TRUE(s.BuildLevelsMap());
    LogCapture log;
    EXPECT_TRUE(s.GetLevels(LevelsWorlds::space).empty());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "is not listed"));
}

TEST(LevelsSettings, InstallBindsItselfAndRefusesAWorldListedTwice) {
    LevelsSettings good({World(LevelsWorlds::simple, 2), World(LevelsWorlds::underwater, 1)});
    DiContainer c;
    ASSERT_TRUE(good.InstallBindings(c));
    EXPECT_EQ(c.Resolve<LevelsSettings>(), &good);
    EXPECT_NE(good.GetLevel(LevelsWorlds::underwater, 1), nullptr);

    // The second list is shorter, yet it is neither merged nor ignored: the install fails and
    // leaves nothing bound in the container.
    LevelsSettings twice({World(LevelsWorlds::simple, 2), World(LevelsWorlds::simple, 1)});
    DiContainer other;
    LogCapture log;
    EXPECT_FALSE(twice.InstallBindings(other));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "listed twice"));
    EXPECT_EQ(other.TryResolve<LevelsSettings>(), nullptr);
}

TEST(PlayLevelBuilder, LegacyResourceNamesAddTheWorldOffset) {
    const std::pair<LevelsWorlds, const char*> cases[] = {{LevelsWorlds::simple, "Level7"},
                                                          {LevelsWorlds::underwater, "Level1007"},
                                                          {LevelsWorlds::space, "Level2007"},
                                                          {LevelsWorlds::sQuest, "Level4007"},
                                                          {LevelsWorlds::Undefined, "Level7"}};
    for (auto [world, name] : cases) EXPECT_EQ(PlayLevelBuilder::LegacyResourceName(7, world), name);
}
