/*
 * Checks the rules of play in the player model: starting values, spending, pay for solved levels,
 * and the opening of the next level. Most tests take a model from the fixture and call Initialize
 * first, which on the empty store sets up the defaults and saves them. From there CurrentLevelDone
 * ties the parts together: it records stars and coins for the current level, raises the balances
 * and moves on to the next number. Listeners on the balances show how often and with which values
 * a change is announced. The last tests use the smaller record and settings classes on their own,
 * without a store.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/LogCapture.h"
#include "game/progress/ModelsHelper.h"
#include "game/progress/SkinsSettings.h"
#include "tests/game/progress/ModelFixture.h"

using namespace lh;

// A new player starts on level 1, with that level opened in each of the three worlds but only the
// simple world itself open. Starting on an empty store must not log an error.
TEST_F(ModelTest, FirstRunDefaults) {
    auto model = MakeModel();
    LogCapture log;
    model->Initialize();
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    EXPECT_EQ(model->CurrentLevel, 1);
    ASSERT_EQ(model->OpenedLevels.Levels.size(), 3u);
    const LevelsWorlds order[] = {LevelsWorlds::simple, LevelsWorlds::underwater, LevelsWorlds::space};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(model->OpenedLevels.Levels[i].Level, 1);
        EXPECT_EQ(model->OpenedLevels.Levels[i].World, order[i]);
    }
    EXPECT_TRUE(model->Worlds.GetWorld(LevelsWorlds::simple)->IsOpen.Value());
    EXPECT_FALSE(model->Worlds.GetWorld(LevelsWorlds::underwater)->IsOpen.Value());
    EXPECT_FALSE(model->Worlds.GetWorld(LevelsWorlds::space)->IsOpen.Value());
    // A world without a record gives null, so callers have to check before they use the result.
    EXPECT_EQ(model->Worlds.GetWorld(LevelsWorlds::sQuest), nullptr);
    EXPECT_EQ(model->Coins.Value(), 0);
    EXPECT_EQ(model->GoldStars.Value(), 0);
    EXPECT_TRUE(model->IsMusic.Value());
    EXPECT_TRUE(model->IsSound.Value());
    EXPECT_FALSE(model->IsMagnifierOn.Value());
    EXPECT_EQ(model->PlayerSkinsModel.CurrentSticker, "Empty");
    EXPECT_EQ(model->PlayerSkinsModel.CurrentCargo, "Base");
    ASSERT_NE(model->InventoryModel, nullptr);
    EXPECT_EQ(model->InventoryModel->GetItem("WheelType1")->Count, 2);
    // The catalogue gives WheelType2 no count, yet it gets an entry with 0 pieces. A null result
    // would mean that the name is unknown.
    ASSERT_NE(model->InventoryModel->GetItem("WheelType2"), nullptr);
    EXPECT_EQ(model->InventoryModel->GetItem("WheelType2")->Count, 0);
    EXPECT_EQ(store.Main(), model->Serialize());
}

// An empty catalogue list and null level settings are valid arguments. The inventory object still
// exists, only without items, and three stars pay the fallback of 100 + 3 * 10 = 130.
TEST_F(ModelTest, FirstRunWithoutSettingsHasAnEmptyInventoryAndDefaultCoins) {
    PlayerGameModel model(store, {}, nullptr);
    model.Initialize();
    ASSERT_NE(model.InventoryModel, nullptr);
    EXPECT_TRUE(model.InventoryModel->Items.empty());
    EXPECT_EQ(model.LevelCoins(LevelsWorlds::simple, 3), 130);
}

// Counts the saves of the main text for each operation. Too few would lose progress, and more than
// one for a solved level would leave a state on record between the steps.
TEST_F(ModelTest, EveryOperationSavesAsOftenAsItSays) {
    struct Case {
        const char* name;
        std::function<void(PlayerGameModel&)> run;
        // How many saves of the main text the operation may cause.
        int saves;
    };
    const std::vector<Case> cases = {
        {"AddCoins", [](PlayerGameModel& m) { m.AddCoins(5); }, 1},
        {"GetCoins", [](PlayerGameModel& m) { m.GetCoins(5); }, 1},
        {"AddStars", [](PlayerGameModel& m) { m.AddStars(5); }, 1},
        {"GetStars", [](PlayerGameModel& m) { m.GetStars(5); }, 1},
        {"SetCurrentWorld", [](PlayerGameModel& m) { m.SetCurrentWorld(LevelsWorlds::space); }, 1},
        {"SetCurrentLevel", [](PlayerGameModel& m) { m.SetCurrentLevel(1); }, 1},  // already opened
        // One text for the solved level, its stars and coins and the next level: never a save
        // of a solved level that has not paid yet.
        {"CurrentLevelDone", [](PlayerGameModel& m) { m.CurrentLevelDone(3, 0); }, 1},
        {"LevelCoins", [](PlayerGameModel& m) { m.LevelCoins(LevelsWorlds::simple, 2); }, 0},
        {"Serialize", [](PlayerGameModel& m) { m.Serialize(); }, 0},
        {"Save", [](PlayerGameModel& m) { m.Save(); }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Empties the store before the model is made, so each case begins as a first run and not
        // with the text that the previous case left.
        store = MemorySaveLoad();
        auto model = MakeModel();
        model->Initialize();
        // Initialize has saved the defaults by now, so its saves must be taken off the count.
        const int before = store.MainSaves();
        c.run(*model);
        EXPECT_EQ(store.MainSaves() - before, c.saves);
        // Holds for the operations that save nothing too: LevelCoins and Serialize must leave the
        // state as it was last saved.
        EXPECT_EQ(store.Main(), model->Serialize());
    }
    auto model = MakeModel();
    model->Initialize();
    model->SetCurrentLevel(1);
    EXPECT_EQ(model->OpenedLevels.Levels.size(), 3u);  // no duplicate
}

// Spending more than the balance is not refused. The balance takes the negative result first,
// raising it, and is then set to 0, raising again: 20 - 30 gives -10, then 0. A listener therefore
// has to cope with a negative value for a moment.
TEST_F(ModelTest, SpendingMoreThanOwnedRaisesTwiceAndLeavesZero) {
    auto model = MakeModel();
    model->Initialize();
    model->AddCoins(20);
    std::vector<int> raised;
    model->Coins.OnValueChanged.Add([&](int v) { raised.push_back(v); });
    model->GetCoins(30);
    EXPECT_EQ(model->Coins.Value(), 0);
    EXPECT_EQ(raised, (std::vector<int>{-10, 0}));

    model->AddStars(2);
    std::vector<int> stars;
    // Added after the two stars were paid, so the list begins with the first spending: 2 - 1 = 1,
    // then 1 - 5 = -4, then 0.
    model->GoldStars.OnValueChanged.Add([&](int v) { stars.push_back(v); });
    model->GetStars(1);
    model->GetStars(5);
    EXPECT_EQ(stars, (std::vector<int>{1, -4, 0}));
}

// Three stars in the simple world are worth 20 + 3 * 10 = 50 coins, and the bonus of 15 makes the
// gain 65. The level's record keeps the 50 alone, because a replay is measured against it.
TEST_F(ModelTest, FirstSolvePaysStarsLevelCoinsAndBonus) {
    auto model = MakeModel();
    model->Initialize();
    std::vector<int> stars, coins;
    model->GoldStars.OnValueChanged.Add([&](int v) { stars.push_back(v); });
    model->Coins.OnValueChanged.Add([&](int v) { coins.push_back(v); });
    const LevelGain gain = model->CurrentLevelDone(3, 15);
    EXPECT_EQ(gain.stars, 3);
    EXPECT_EQ(gain.coins, 65);
    const SolvedLevelModel* solved = model->SolvedLevels.GetLevel(LevelsWorlds::simple, 1);
    ASSERT_NE(solved, nullptr);
    EXPECT_EQ(solved->Stars, 3);
    EXPECT_EQ(solved->Coins, 50);
    EXPECT_EQ(model->GoldStars.Value(), 3);
    EXPECT_EQ(model->Coins.Value(), 65);
    // One event for each balance: the bonus is paid together with the level's coins, not in a
    // second step.
    EXPECT_EQ(stars, (std::vector<int>{3}));
    EXPECT_EQ(coins, (std::vector<int>{65}));
    EXPECT_EQ(model->CurrentLevel, 2);
    EXPECT_EQ(model->OpenedLevels.Levels.back().Level, 2);
    EXPECT_EQ(model->OpenedLevels.Levels.back().World, LevelsWorlds::simple);
}

// Replaying a level pays the difference to its best result and never takes anything back. With one
// star the level is worth 30, less than the recorded 50, so both gains are 0 and the record stays
// as it was.
TEST_F(ModelTest, ReplaysPayOnlyWhatTheyImprove) {
    auto model = MakeModel();
    model->Initialize();
    model->CurrentLevelDone(3, 15);  // 3 stars, 50 + 15 coins
    // Solving a level moves the model on to the next one, so the test has to step back to level 1
    // before each replay.
    model->SetCurrentLevel(1);

    std::vector<int> coinEvents;
    model->Coins.OnValueChanged.Add([&](int v) { coinEvents.push_back(v); });
    LevelGain fewer = model->CurrentLevelDone(1, 15);
    EXPECT_EQ(fewer.stars, 0);
    EXPECT_EQ(fewer.coins, 0);
    EXPECT_EQ(coinEvents, (std::vector<int>{65}));  // a gain of 0 still raises
    EXPECT_EQ(model->SolvedLevels.GetLevel(LevelsWorlds::simple, 1)->Stars, 3);
    EXPECT_EQ(model->SolvedLevels.GetLevel(LevelsWorlds::simple, 1)->Coins, 50);

    model->SetCurrentLevel(1);
    // Five stars are worth 20 + 5 * 10 = 70 coins. The gain in stars is 5 - 3 = 2 and the balance
    // goes from 65 to 85.
    LevelGain more = model->CurrentLevelDone(5, 15);
    EXPECT_EQ(more.stars, 2);
    EXPECT_EQ(more.coins, 20);  // 70 - 50, no bonus on a replay
    EXPECT_EQ(model->GoldStars.Value(), 5);
    EXPECT_EQ(model->Coins.Value(), 85);
    // The better result overwrites the level's record; a second record would count its stars
    // twice.
    EXPECT_EQ(model->SolvedLevels.SolvedLevels.size(), 1u);
    EXPECT_EQ(model->SolvedLevels.GetLevel(LevelsWorlds::simple, 1)->Coins, 70);
}

// Underwater is listed but sets no amounts, space is missing from the list, and both end up at 100
// coins plus 10 per star.
TEST_F(ModelTest, LevelCoinsUseTheWorldsSettingsOrTheFallback) {
    auto model = MakeModel();
    EXPECT_EQ(model->LevelCoins(LevelsWorlds::simple, 3), 50);
    EXPECT_EQ(model->LevelCoins(LevelsWorlds::underwater, 3), 130);
    EXPECT_EQ(model->LevelCoins(LevelsWorlds::space, 2), 120);  // not listed
}

// The model knows no highest level: after level 40 it opens 41 and makes it current. Code that
// shows or loads levels has to handle a number past the end of a world by itself.
TEST_F(ModelTest, TheLastLevelOfAWorldStillOpensTheNextNumber) {
    auto model = MakeModel();
    model->Initialize();
    model->SetCurrentWorld(LevelsWorlds::underwater);
    model->SetCurrentLevel(40);
    model->CurrentLevelDone(2, 0);
    EXPECT_EQ(model->CurrentLevel, 41);
    EXPECT_EQ(model->OpenedLevels.GetLevels(LevelsWorlds::underwater).back().Level, 41);
    EXPECT_EQ(model->SolvedLevels.GetLevelsByWorld(LevelsWorlds::underwater).size(), 1u);
    EXPECT_EQ(model->SolvedLevels.GetStarsByWorld(LevelsWorlds::underwater), 2);
    EXPECT_EQ(model->SolvedLevels.GetStarsByWorld(LevelsWorlds::simple), 0);
}

// Balances stop at the largest int. Adding 10 to 2147483647 changes nothing, and spending a
// negative amount adds: 5 + 2147483648 would overflow and ends at 2147483647.
TEST_F(ModelTest, BalancesSaturateInsteadOfOverflowing) {
    auto model = MakeModel();
    ASSERT_TRUE(
        model->Deserialize(R"({"Coins":{"_defaultValue":2147483647},"GoldStars":{"_defaultValue":5}})"));
    model->AddCoins(10);
    EXPECT_EQ(model->Coins.Value(), 2147483647);
    // Spelled as a subtraction because 2147483648 on its own does not fit an int.
    model->GetStars(-2147483647 - 1);
    EXPECT_EQ(model->GoldStars.Value(), 2147483647);
}

// Setting the value that is already there still raises, so listeners can't take an event as proof
// of a change. The starting value given to the constructor raises nothing.
TEST(ReactField, EveryAssignmentRaisesAndSilentOnesDoNot) {
    std::vector<bool> raised;
    ReactField<bool> field(true, [&](bool v) { raised.push_back(v); });
    field.SetValue(true);
    field.SetValue(false);
    field.SetSilently(true);
    EXPECT_TRUE(field.Value());
    EXPECT_EQ(raised, (std::vector<bool>{true, false}));
}

// A part that is neither cargo nor sticker is stored nowhere, but listeners still get its type and
// name.
TEST(PlayerSkinsModel, SetSkinSetsCargoOrStickerAndAlwaysRaises) {
    PlayerSkinsModel skins;
    std::vector<std::pair<PartType, std::string>> raised;
    skins.OnSkinChanged.Add([&](PartType t, const std::string& name) { raised.emplace_back(t, name); });
    skins.SetSkin(PartType::Cargo, "Crate");
    skins.SetSkin(PartType::Sticker, "Star");
    skins.SetSkin(PartType::Wheel, "Wheel9");
    EXPECT_EQ(skins.CurrentCargo, "Crate");
    EXPECT_EQ(skins.CurrentSticker, "Star");
    ASSERT_EQ(raised.size(), 3u);
    EXPECT_EQ(raised[2], std::make_pair(PartType::Wheel, std::string("Wheel9")));
}

// The search stops at the first group of the wanted kind. Barrel stands in a second cargo group
// and is not found, so skins of one kind have to share a group. Names are compared with case, and
// a miss gives null.
TEST(SkinsSettings, FindsTheExactNameInTheFirstGroupOfTheKind) {
    SkinsSettings settings;
    settings.SkinGroups.resize(2);
    settings.SkinGroups[0].PartType = PartType::Cargo;
    settings.SkinGroups[0].Skins = {{"Prefabs/Cargo/Base", "Base"}, {"Prefabs/Cargo/Crate", "Crate"}};
    settings.SkinGroups[1].PartType = PartType::Cargo;
    settings.SkinGroups[1].Skins = {{"Prefabs/Cargo/Barrel", "Barrel"}};
    EXPECT_EQ(settings.GetSkinSettings(PartType::Cargo, "Crate")->Template, "Prefabs/Cargo/Crate");
    EXPECT_EQ(settings.GetSkinSettings(PartType::Cargo, "crate"), nullptr);
    EXPECT_EQ(settings.GetSkinSettings(PartType::Cargo, "Barrel"), nullptr);  // only the first group
    EXPECT_EQ(settings.GetSkinSettings(PartType::Sticker, "Base"), nullptr);
}

// The records treat repeats differently: gifts keep both entries for the same level and world,
// while opened levels drop the second one. The world is part of each key, so gift 5 in simple says
// nothing about gift 5 in space.
TEST(ProgressRecords, GiftsHelpsAndOpenedLevels) {
    PlayerProgressGiftsModel gifts;
    gifts.ApplyGift(5, LevelsWorlds::simple);
    gifts.ApplyGift(5, LevelsWorlds::simple);
    EXPECT_TRUE(gifts.IsApplied(5, LevelsWorlds::simple));
    EXPECT_FALSE(gifts.IsApplied(5, LevelsWorlds::space));
    EXPECT_EQ(gifts.ProgressGifts().size(), 2u);

    PlayerOpenedHelps helps;
    helps.AddHelp(LevelsWorlds::underwater, 4);
    EXPECT_TRUE(helps.IsHelpOpened(LevelsWorlds::underwater, 4));
    EXPECT_FALSE(helps.IsHelpOpened(LevelsWorlds::simple, 4));
    EXPECT_EQ(helps.Count(), 1);

    PlayerOpenedLevels opened;
    opened.Add(2, LevelsWorlds::simple);
    opened.Add(3, LevelsWorlds::space);
    opened.Add(2, LevelsWorlds::simple);
    opened.Add(4, LevelsWorlds::simple);
    ASSERT_EQ(opened.Levels.size(), 3u);
    // Filters by world and keeps the order of opening: levels 2 and 4 remain once the space entry
    // is left out.
    const std::vector<PlayerOpenedLevel> simple = opened.GetLevels(LevelsWorlds::simple);
    ASSERT_EQ(simple.size(), 2u);
    EXPECT_EQ(simple[1].Level, 4);

    PlayerQuestsModel quests;
    quests.StartQuest("q");
    quests.CompleteStep("q", 1, 3);
    quests.CompleteQuest("q");
    EXPECT_TRUE(quests.Quests.empty());
    EXPECT_EQ(quests.StarsByQuests(), 0);
}

// Any other world gives an empty scene name and logs one error per call, so callers must be ready
// for the empty string.
TEST(ModelsHelper, MapsTheThreeRegularWorldsOnly) {
    for (LevelsWorlds w : {LevelsWorlds::simple, LevelsWorlds::underwater, LevelsWorlds::space}) {
        EXPECT_EQ(ModelsHelper::LevelsScene(w), "LevelsScene");
        EXPECT_EQ(ModelsHelper::PlayScene(w), "GameLevelScene");
    }
    LogCapture log;
    EXPECT_EQ(ModelsHelper::PlayScene(LevelsWorlds::sQuest), "");
    EXPECT_EQ(ModelsHelper::LevelsScene(LevelsWorlds::Undefined), "");
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
    EXPECT_EQ(ModelsHelper::WorldsToPlayScenes.size(), 3u);
}
