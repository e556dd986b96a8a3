/*
 * Checks the map of worlds: which worlds open from the player's stars, what their cards show and
 * where clicks lead. Build lays out a card for each of three worlds, hands them to WorldsSceneUI
 * and starts a WorldsSceneController on them. The controller evaluates the model and the settings
 * as it starts, so tests change those first and call Build afterwards. Results are read from the
 * icons, the model, the recorded scene loads, the saves and the design events.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/widgets/Widgets.h"
#include "game/navigation/WorldIcon.h"
#include "game/navigation/WorldsSceneController.h"
#include "game/navigation/WorldsSceneUI.h"
#include "tests/game/navigation/NavigationTestKit.h"

namespace lh {
namespace {

// The map with one icon per world, side by side.
class WorldsMapTest : public NavigationTest {
protected:
    // Creates the controller last, once the cards and the header are in place, and lets one frame
    // pass so that tests see the finished map.
    void Build() {
        Scene& s = scene();
        s.BeginBatch();
        Transform& canvas = Canvas();
        WorldsSceneUI::Parts parts;
        float x = -600;
        for (LevelsWorlds world : {LevelsWorlds::simple, LevelsWorlds::underwater, LevelsWorlds::space}) {
            RectTransform* card = kit.AddRect("World", canvas, {0.5f, 0.5f}, {x, 0}, {400, 400});
            kit.AddImage(card, Color::White());
            auto* button = card->gameObject().AddComponent<Button>();
            RectTransform* progress = kit.AddStretched("Progress", card->transform());
            Image* fill = kit.AddImage(progress, kit.style.muted);
            // The fill stretches over the whole card and would otherwise catch the clicks meant
            // for the card's button.
            fill->raycastTarget = false;
            Text* text = kit.AddLabel(progress->transform(), "", 40, kit.style.ink);
            RectTransform* won = kit.AddStretched("WorldStars", card->transform());
            Text* wonText = kit.AddLabel(won->transform(), "", 40, kit.style.ink);
            RectTransform* soon = kit.AddStretched("ComingSoon", card->transform());
            auto* icon = card->gameObject().AddComponent<WorldIcon>();
            icon->SetWorld(world);
            icon->SetParts({fill, text, button, &progress->gameObject()});
            // The parts go by position, and the first and last are both game objects: swapping the
            // stars and the coming soon mark would still compile.
            icon->SetWorldParts({&won->gameObject(), wonText, &soon->gameObject()});
            // The order of the loop becomes the index used by Icon: 0 is simple, 1 underwater, 2
            // space.
            parts.worlds.push_back(icon);
            x += 600;
        }
        parts.buttonBack = kit.AddButton("Back", canvas, {0, 1}, {0, 0}, {100, 100}, "<");
        parts.stars = kit.AddLabel(kit.AddRect("Stars", canvas, {1, 1}, {0, 0}, {100, 50})->transform(), "",
                                   30, kit.style.ink);
        parts.coins = kit.AddLabel(kit.AddRect("Coins", canvas, {1, 1}, {0, -60}, {100, 50})->transform(), "",
                                   30, kit.style.ink);
        ui = canvas.gameObject().AddComponent<WorldsSceneUI>();
        ui->SetParts(parts);
        s.EndBatch();
        controller = std::make_unique<WorldsSceneController>(*ui, *model, loader, worlds, levels);
        controller->Initialize();
        harness.Advance(1);
    }
    WorldIcon* Icon(int i) const { return ui->Worlds()[i]; }
    bool IsOpen(LevelsWorlds world) const { return model->Worlds.GetWorld(world)->IsOpen.Value(); }

    WorldsSceneUI* ui = nullptr;
    std::unique_ptr<WorldsSceneController> controller;
};

// The stars are 3 * 4 + 2 = 14 in simple and 3 in underwater, 17 together. That reaches the 15
// underwater needs but not the 40 of space.
TEST_F(WorldsMapTest, CountsTheStarsOfEveryWorldAndOpensWhatTheyReach) {
    for (int level = 1; level <= 3; ++level)
        model->SolvedLevels.AddLevel({LevelsWorlds::simple, level, 4, 50}, 0);
    model->SolvedLevels.AddLevel({LevelsWorlds::simple, 4, 2, 50}, 0);
    model->SolvedLevels.AddLevel({LevelsWorlds::underwater, 1, 3, 50}, 0);
    model->Coins.SetValue(320);
    // Taken after the setup, so a higher number later can only come from building the map.
    const int saves = store.MainSaves();
    Build();

    EXPECT_EQ(controller->PlayerStars(), 17);
    EXPECT_EQ(ui->Stars()->text, "17");
    EXPECT_EQ(ui->Coins()->text, "320");
    EXPECT_TRUE(IsOpen(LevelsWorlds::underwater));
    EXPECT_GT(store.MainSaves(), saves);
    EXPECT_EQ(Designs("Worlds:"), (std::vector<std::string>{"Worlds:Unlocked:underwater"}));
    // Opened in this step, so it shows as open.
    EXPECT_FALSE(Icon(1)->ProgressParent()->ActiveSelf());
    EXPECT_TRUE(Icon(1)->OpenButton()->interactable);

    EXPECT_FALSE(IsOpen(LevelsWorlds::space));
    EXPECT_TRUE(Icon(2)->ProgressParent()->ActiveSelf());
    EXPECT_EQ(Icon(2)->ProgressText()->text, "17/40");
    // The fill covers what is still missing: 1 - 17 / 40 = 0.575.
    EXPECT_FLOAT_EQ(Icon(2)->ProgressImage()->fillAmount, 0.575f);
    EXPECT_FALSE(Icon(2)->OpenButton()->interactable);
    EXPECT_FALSE(Icon(0)->ProgressParent()->ActiveSelf());
    // The header counts every world; an open card its own world's stars.
    EXPECT_EQ(Icon(0)->StarsText()->text, "14");
    EXPECT_EQ(Icon(1)->StarsText()->text, "3");
    EXPECT_TRUE(Icon(1)->StarsParent()->ActiveSelf());
    EXPECT_FALSE(Icon(2)->StarsParent()->ActiveSelf());
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(Icon(i)->ComingSoon()->ActiveSelf()) << i;
}

// The 20 * 3 = 60 stars are enough for both other worlds, so only the missing levels can keep them
// back. Both forms of having none are covered: a last level of 0 and no entry in the level
// settings.
TEST_F(WorldsMapTest, AWorldWithoutLevelsIsComingSoonAndNeverOpens) {
    levels.WorldLevelsSettings[1].ToLevelNumber = 0;  // underwater: no levels yet
    levels.WorldLevelsSettings.pop_back();            // space: no entry at all
    for (int level = 1; level <= 20; ++level)
        model->SolvedLevels.AddLevel({LevelsWorlds::simple, level, 3, 50}, 0);
    model->Worlds.GetWorld(LevelsWorlds::space)->IsOpen.SetValue(true);  // opened by an older game
    Build();

    EXPECT_FALSE(IsOpen(LevelsWorlds::underwater));
    // No unlock may be reported either, although the stars would reach the threshold.
    EXPECT_EQ(Designs("Worlds:"), std::vector<std::string>{});
    for (int i : {1, 2}) {
        EXPECT_TRUE(Icon(i)->ComingSoon()->ActiveSelf()) << i;
        EXPECT_FALSE(Icon(i)->ProgressParent()->ActiveSelf()) << i;
        EXPECT_FALSE(Icon(i)->StarsParent()->ActiveSelf()) << i;
        EXPECT_FALSE(Icon(i)->OpenButton()->interactable) << i;
        // Clicks on these cards must lead nowhere, even for space, whose open flag is set in the
        // model.
        Click(Icon(i));
    }
    EXPECT_TRUE(loader.loads.empty());
    EXPECT_EQ(model->CurrentWorld(), LevelsWorlds::simple);
}

// Tries the same card closed and then open, so the difference lies in the flag alone.
TEST_F(WorldsMapTest, AClosedWorldIgnoresClicksAndAnOpenOneLeadsToItsLevels) {
    Build();
    Click(Icon(2));
    EXPECT_TRUE(loader.loads.empty());
    EXPECT_EQ(model->CurrentWorld(), LevelsWorlds::simple);

    model->Worlds.GetWorld(LevelsWorlds::space)->IsOpen.SetValue(true);
    // The map is started again to take in the changed flag. The first controller is disposed
    // before that, or one click could be answered twice and load two scenes.
    controller->Dispose();
    controller = std::make_unique<WorldsSceneController>(*ui, *model, loader, worlds, levels);
    controller->Initialize();
    // Counted after the restart, so the increase checked below belongs to the click: the chosen
    // world is saved along with the change of scene.
    const int saves = store.MainSaves();
    Click(Icon(2));
    EXPECT_EQ(model->CurrentWorld(), LevelsWorlds::space);
    EXPECT_GT(store.MainSaves(), saves);
    EXPECT_EQ(loader.loads, (std::vector<std::string>{"LevelsScene"}));
    EXPECT_EQ(Designs("Worlds:Select"), (std::vector<std::string>{"Worlds:Select:space"}));
}

// After Dispose both kinds of button are tried. Simple is open, so its card would load a scene if
// the controller still listened, and the count would pass 1.
TEST_F(WorldsMapTest, BackLeadsHomeAndNothingAnswersAfterDispose) {
    Build();
    Click(ui->ButtonBack());
    EXPECT_EQ(loader.loads, (std::vector<std::string>{"StartScene"}));
    controller->Dispose();
    Click(ui->ButtonBack());
    Click(Icon(0));
    EXPECT_EQ(loader.loads.size(), 1u);
}

// Removing the last entry leaves space without a threshold, so it opens with no stars at all.
// Underwater keeps its settings and stays closed at 0 of 15, fully covered with a fill of 1.
TEST_F(WorldsMapTest, AWorldWithoutSettingsOpensAtOnce) {
    worlds.Worlds.pop_back();
    Build();
    EXPECT_TRUE(IsOpen(LevelsWorlds::space));
    EXPECT_FALSE(IsOpen(LevelsWorlds::underwater));
    EXPECT_EQ(Icon(1)->ProgressText()->text, "0/15");
    EXPECT_FLOAT_EQ(Icon(1)->ProgressImage()->fillAmount, 1);
}

}  // namespace
}  // namespace lh
