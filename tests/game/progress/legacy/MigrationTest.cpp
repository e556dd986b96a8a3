/*
 * Checks how progress stored under the legacy integer keys reaches the new player model. The tests
 * write keys into a plain store that PlayerData reads, then initialize a model, which carries the
 * values over only when no model has been saved before. In those keys access 1 means open and 2
 * means done, and every world but the simple one has its own prefix. The last test calls
 * SynchronizeOldToNew directly on a model whose current world is invalid.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/base/Str.h"
#include "engine/store/PlainStore.h"
#include "game/progress/legacy/PlayerData.h"
#include "game/progress/legacy/SynchronizeOldToNew.h"
#include "tests/game/progress/ModelFixture.h"
#include "tests/game/progress/TestDir.h"

using namespace lh;

namespace {

class MigrationTest : public ModelTest {
protected:
    void SetUp() override {
        prefs = std::make_unique<PlainStore>(dir.Path());
        // Has to happen before a model is initialized, because the migration reads the legacy
        // values through PlayerData's static state. The fixture keeps ownership of the store.
        PlayerData::SetStore(prefs.get());
    }

    // Declared before prefs because members are destroyed in reverse order: the store goes first,
    // then the directory it works in.
    TestDir dir;
    std::unique_ptr<PlainStore> prefs;
};

}  // namespace

// In the simple world a done level is worth 20 coins plus 10 per star, so three stars give 50 and
// the ten levels together give 500.
TEST_F(MigrationTest, LegacyPlayerIsCarriedOver) {
    for (int level = 1; level <= 10; ++level) {
        prefs->SetInt(Cat("LevelAccess", level), 2);
        prefs->SetInt(Cat("LevelStars", level), 3);
    }
    prefs->SetInt("LevelAccess11", 1);
    prefs->SetInt("uwLevelAccess1", 1);
    prefs->SetInt("goldStars", 99);  // not carried over
    auto model = MakeModel();
    model->Initialize();

    ASSERT_EQ(model->SolvedLevels.SolvedLevels.size(), 10u);
    for (int level = 1; level <= 10; ++level) {
        const SolvedLevelModel* solved = model->SolvedLevels.GetLevel(LevelsWorlds::simple, level);
        ASSERT_NE(solved, nullptr) << level;
        EXPECT_EQ(solved->Stars, 3);
        EXPECT_EQ(solved->Coins, 50);
    }
    EXPECT_EQ(model->Coins.Value(), 500);
    EXPECT_EQ(model->GoldStars.Value(), 0);
    // Only open levels are listed, done ones are not: level 11 of the simple world, then level 1
    // of the other two. Space has no key here; its first level is open by default.
    ASSERT_EQ(model->OpenedLevels.Levels.size(), 3u);
    EXPECT_EQ(model->OpenedLevels.Levels[0].Level, 11);
    EXPECT_EQ(model->OpenedLevels.Levels[0].World, LevelsWorlds::simple);
    EXPECT_EQ(model->OpenedLevels.Levels[1].World, LevelsWorlds::underwater);
    EXPECT_EQ(model->OpenedLevels.Levels[2].World, LevelsWorlds::space);
    EXPECT_EQ(model->OpenedLevels.Levels[2].Level, 1);
    // An open first level is not enough to open its world; the next test shows that a done one is.
    EXPECT_FALSE(model->Worlds.GetWorld(LevelsWorlds::underwater)->IsOpen.Value());
    EXPECT_FALSE(model->Worlds.GetWorld(LevelsWorlds::space)->IsOpen.Value());
    EXPECT_EQ(model->CurrentLevel, 10);
    EXPECT_EQ(model->CurrentWorld(), LevelsWorlds::simple);
    EXPECT_EQ(model->InventoryModel->Items.size(), 4u);  // built before the migration
    // The migrated state must already be in the main store, not just in memory.
    EXPECT_EQ(store.Main(), model->Serialize());
}

TEST_F(MigrationTest, DoneFirstLevelsOpenTheirWorldsAndCoinsAddUpOverWorlds) {
    prefs->SetInt("LevelAccess1", 2);
    prefs->SetInt("LevelStars1", 1);
    prefs->SetInt("uwLevelAccess1", 2);
    prefs->SetInt("uwLevelStars1", 2);
    prefs->SetInt("spLevelAccess1", 2);
    prefs->SetInt("sqLevelAccess1", 2);  // sQuest is not carried over
    prefs->SetInt("sqLevelStars1", 5);
    auto model = MakeModel();
    model->Initialize();
    EXPECT_TRUE(model->Worlds.GetWorld(LevelsWorlds::underwater)->IsOpen.Value());
    EXPECT_TRUE(model->Worlds.GetWorld(LevelsWorlds::space)->IsOpen.Value());
    // simple: 20 + 10; underwater: defaults 100 + 20; space: fallback 100 + 0.
    EXPECT_EQ(model->Coins.Value(), 30 + 120 + 100);
    EXPECT_EQ(model->SolvedLevels.SolvedLevels.size(), 3u);
    EXPECT_EQ(model->CurrentLevel, 1);
    EXPECT_TRUE(model->OpenedLevels.Levels.empty());
}

// Level 1 decides whether there is anything to migrate. It is merely open here, so even the done
// level 2 is ignored.
TEST_F(MigrationTest, OpenFirstLevelGetsTheOrdinaryFirstRun) {
    prefs->SetInt("LevelAccess1", 1);
    prefs->SetInt("LevelAccess2", 2);
    auto model = MakeModel();
    model->Initialize();
    EXPECT_TRUE(model->SolvedLevels.SolvedLevels.empty());
    EXPECT_EQ(model->CurrentLevel, 1);
    EXPECT_EQ(model->OpenedLevels.Levels.size(), 3u);
}

TEST_F(MigrationTest, AStoredModelIsNeverMigratedAgain) {
    auto first = MakeModel();
    first->Initialize();
    // The first model is saved by now, so these legacy values come too late and must not add a
    // solved level or coins.
    prefs->SetInt("LevelAccess1", 2);
    prefs->SetInt("LevelStars1", 3);
    PlayerData::SetStore(prefs.get());  // as after a restart
    auto model = MakeModel();
    model->Initialize();
    EXPECT_TRUE(model->SolvedLevels.SolvedLevels.empty());
    EXPECT_EQ(model->Coins.Value(), 0);
}

TEST_F(MigrationTest, LobbyRepairsAnUndefinedWorld) {
    auto model = MakeModel();
    model->Initialize();
    ASSERT_TRUE(model->Deserialize(R"({"Worlds":{"CurrentWorld":99},"CurrentLevel":7})"));
    const int saves = store.MainSaves();
    SynchronizeOldToNew(*model);
    EXPECT_EQ(model->CurrentWorld(), LevelsWorlds::simple);
    EXPECT_EQ(model->CurrentLevel, 1);
    EXPECT_EQ(store.MainSaves() - saves, 2);

    ASSERT_TRUE(model->Deserialize(R"({"Worlds":{"CurrentWorld":99}})"));
    // With a last opened level available, the repair takes both world and level from it and also
    // adds that level to the opened ones.
    PlayerData::lastOpenedLevel = {LevelsWorlds::underwater, 5};
    SynchronizeOldToNew(*model);
    EXPECT_EQ(model->CurrentWorld(), LevelsWorlds::underwater);
    EXPECT_EQ(model->CurrentLevel, 5);
    EXPECT_EQ(model->OpenedLevels.GetLevels(LevelsWorlds::underwater).back().Level, 5);

    model->SetCurrentWorld(LevelsWorlds::space);
    // Counted after SetCurrentWorld, so that only a save made by the synchronization would show. A
    // valid world must cause none.
    const int before = store.MainSaves();
    SynchronizeOldToNew(*model);
    EXPECT_EQ(model->CurrentWorld(), LevelsWorlds::space);
    EXPECT_EQ(store.MainSaves(), before);
}
