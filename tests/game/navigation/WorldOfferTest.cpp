/*
 * Checks the offer of a further world that appears in the win dialog once a level is won. The
 * fixture builds the dialog, the game controller and an initialized WorldOpenProgressController; a
 * test fills the model through Solved, calls Win to report the level and open the dialog, and then
 * looks at the controller's panel. The model must hold the won level before Win, because the star
 * total is read from it. Other tests drive the panel directly or let the installer build the
 * controller. Design events, recorded scene loads and the saved text show what the offer did.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/LogCapture.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/level/play/GameController.h"
#include "game/level/play/GameUIHandle.h"
#include "game/level/play/WinDialog.h"
#include "game/widgets/Widgets.h"
#include "engine/di/DiContainer.h"
#include "game/navigation/WorldOpenProgressController.h"
#include "game/navigation/WorldOpenProgressInstaller.h"
#include "game/navigation/WorldOpenProgressUI.h"
#include "tests/game/navigation/NavigationTestKit.h"

namespace lh {
namespace {

// A won level of simple with its win dialog; underwater opens at 30 stars and offers itself
// from level 10 on.
class WorldOfferTest : public NavigationTest {
protected:
    // The settings are changed before the controller exists, and the controller comes last because
    // it takes references to the game controller and the UI handle made here.
    WorldOfferTest() {
        WorldSettings& underwater = worlds.Worlds[1];
        underwater.StarsToOpen = 30;
        underwater.WorldOpenProgressSettings.StartFromLevel = 10;
        underwater.WorldOpenProgressSettings.WorldOpenProgressUIPrefab =
            std::string(WorldOpenProgressUI::TemplateName);
        Scene& s = scene();
        s.BeginBatch();
        Transform& canvas = Canvas();
        GameObject* dialogObject = &kit.AddStretched("WinDialog", canvas)->gameObject();
        dialog = dialogObject->AddComponent<WinDialog>();
        WinDialog::Parts parts;
        parts.worldProgressParent =
            kit.AddRect("WorldProgressParent", dialogObject->transform(), {0.5f, 0.5f}, {0, 0}, {1200, 300});
        dialog->SetParts(parts);
        // The dialog starts hidden so that Win can open it after the level was reported.
        dialogObject->SetActive(false);
        ui = canvas.gameObject().AddComponent<GameUIHandle>();
        GameUIHandle::Parts uiParts;
        uiParts.winDialog = dialog;
        ui->SetParts(uiParts);
        gameController = s.CreateGameObject("GameController")->AddComponent<GameController>();
        s.EndBatch();
        harness.Advance(1);
        controller =
            std::make_unique<WorldOpenProgressController>(*model, worlds, *gameController, *ui, loader);
        controller->Initialize();
    }
    // Runs before the members and the base fixture are destroyed, so the controller lets go while
    // the model and the scene objects still exist.
    ~WorldOfferTest() override { controller->Dispose(); }

    // Solved levels 1..count of simple with these stars each; the model then stands on the next.
    void Solved(const std::vector<int>& stars) {
        // Level numbers count from 1, the vector from 0: stars[0] belongs to level 1.
        for (size_t i = 0; i < stars.size(); ++i)
            model->SolvedLevels.AddLevel({LevelsWorlds::simple, static_cast<int>(i) + 1, stars[i], 50}, 0);
        model->CurrentLevel = static_cast<int>(stars.size()) + 1;
    }
    // The level controller reports the win, then the win dialog opens.
    void Win(int starsByLevel) {
        // The model's total already includes this level, so starsByLevel is what separates the
        // counts before and after it: with 31 stars in all and 3 from the level, the count starts
        // at 28.
        gameController->OnLevelDone(nullptr, starsByLevel);
        dialog->gameObject().SetActive(true);
        harness.Advance(2);
    }

    WinDialog* dialog = nullptr;
    GameUIHandle* ui = nullptr;
    GameController* gameController = nullptr;
    std::unique_ptr<WorldOpenProgressController> controller;
    LogCapture logs;
};

// Follows one offer from the first count to the saved result. The stars are 5 * 3 + 5 * 2 + 2 * 3
// = 31, one more than needed, which also shows that the text stops at the goal.
TEST_F(WorldOfferTest, CountsUpToTheThresholdAndOpensTheWorld) {
    // Twelve levels, 31 stars in all, the last won with 3.
    Solved({3, 3, 3, 3, 3, 2, 2, 2, 2, 2, 3, 3});
    ASSERT_EQ(model->SolvedLevels.GetStarsByWorld(LevelsWorlds::simple), 31);
    Win(3);
    WorldOpenProgressUI* panel = controller->Panel();
    ASSERT_NE(panel, nullptr);
    // The whole "WorldOffer:" group is compared, so a Play event sent before the click would fail
    // here.
    EXPECT_EQ(Designs("WorldOffer:"), (std::vector<std::string>{"WorldOffer:Shown:underwater"}));

    // The count shows each value from the stars before the level up to the goal, never past it.
    std::vector<std::pair<std::string, int>> shown;
    // Notes each new text with the frame it first appeared in. Three values 20 frames apart fit
    // well within 90 frames, and the rest of the loop would catch a value past the goal.
    for (int frame = 0; frame < 90; ++frame) {
        const std::string& text = panel->ProgressText()->text;
        if (shown.empty() || shown.back().first != text) shown.emplace_back(text, harness.FrameNumber());
        harness.Advance(1);
    }
    // Has to stop the test on a mismatch, since the loops below index three entries.
    ASSERT_EQ(shown.size(), 3u);
    const char* expected[] = {"28/30", "29/30", "30/30"};
    for (int i = 0; i < 3; ++i) EXPECT_EQ(shown[i].first, expected[i]);
    // progressDuration / 3 apart: 20 frames at 60 frames a second.
    for (int i = 1; i < 3; ++i) EXPECT_NEAR(shown[i].second - shown[i - 1].second, 20, 1);
    // The image covers the part still missing, so a reached goal leaves a fill of 0.
    EXPECT_NEAR(panel->ProgressBar()->fillAmount, 0, 1e-4f);
    ASSERT_TRUE(panel->Play()->gameObject().ActiveSelf());
    EXPECT_TRUE(panel->UnlockVfx()->ActiveSelf());

    harness.AdvanceSeconds(0.6f);  // the shake ends
    // One click has to open the world, make it current at its first level, save and load the level
    // scene. The model stood on level 13 of simple before.
    Click(panel->Play());
    EXPECT_TRUE(model->Worlds.GetWorld(LevelsWorlds::underwater)->IsOpen.Value());
    EXPECT_EQ(model->CurrentWorld(), LevelsWorlds::underwater);
    EXPECT_EQ(model->CurrentLevel, 1);
    EXPECT_EQ(loader.loads, (std::vector<std::string>{"GameLevelScene"}));
    EXPECT_EQ(Designs("WorldOffer:Play"), (std::vector<std::string>{"WorldOffer:Play:underwater"}));
    EXPECT_EQ(Designs("Worlds:Unlocked"), (std::vector<std::string>{"Worlds:Unlocked:underwater"}));
    // Reloading the saved text keeps the opened world.
    PlayerGameModel reloaded(store, {}, &levels);
    reloaded.Initialize();
    EXPECT_TRUE(reloaded.Worlds.GetWorld(LevelsWorlds::underwater)->IsOpen.Value());
}

// An offer is shown short of the goal too, only without a way to play. The stars are 5 * 3 + 2 =
// 17 of 30, so the cover ends at 1 - 17 / 30, about 0.433.
TEST_F(WorldOfferTest, BelowTheThresholdTheBarFillsWithoutAPlayButton) {
    Solved({3, 3, 3, 3, 3, 0, 0, 0, 0, 0, 2});
    Win(2);
    WorldOpenProgressUI* panel = controller->Panel();
    ASSERT_NE(panel, nullptr);
    harness.AdvanceSeconds(1.5f);
    EXPECT_EQ(panel->ProgressText()->text, "17/30");
    EXPECT_NEAR(panel->ProgressBar()->fillAmount, 1 - 17 / 30.0f, 1e-4f);
    EXPECT_FALSE(panel->Play()->gameObject().ActiveSelf());
}

// One situation in which a win must not bring up the offer. The stars go to Solved, and
// starsByLevel repeats the last of them for Win.
struct NoOfferCase {
    // Becomes part of the test's name, so it must be unique and made of characters GoogleTest
    // accepts there.
    const char* name;
    std::vector<int> stars;
    int starsByLevel;
    LevelsWorlds world;
    const char* prefab;
    // Underwater is open already; the last level it offers (0: none).
    bool open = false;
    int underwaterLevels = 20;
};

class NoWorldOffer : public WorldOfferTest, public testing::WithParamInterface<NoOfferCase> {};

// Prepares the model, saves it, and reads it back into a second player under the case's level
// settings. The win is then reported to a controller working on that player.
TEST_P(NoWorldOffer, ShowsNoPanel) {
    const NoOfferCase& c = GetParam();
    worlds.Worlds[1].WorldOpenProgressSettings.WorldOpenProgressUIPrefab = c.prefab;
    Solved(c.stars);
    model->Worlds.CurrentWorld = c.world;
    model->Worlds.GetWorld(LevelsWorlds::underwater)->IsOpen.SetValue(c.open);
    // The second player gets its state from the store, so the stars, the current world and the
    // open flag must all be saved by now.
    model->Save();
    // The player as saved, under level settings with the case's underwater levels.
    levels.WorldLevelsSettings[1].ToLevelNumber = c.underwaterLevels;
    PlayerGameModel player(store, {}, &levels);
    player.Initialize();
    // The fixture's controller is already initialized and would answer the win as well, so it is
    // disposed before its replacement starts.
    controller->Dispose();
    controller = std::make_unique<WorldOpenProgressController>(player, worlds, *gameController, *ui, loader);
    controller->Initialize();
    Win(c.starsByLevel);
    EXPECT_EQ(controller->Panel(), nullptr);
    // The missing panel alone would not reveal an event sent for an offer that never appeared.
    EXPECT_TRUE(Designs("WorldOffer:").empty());
}

// The first case has 11 * 3 = 33 stars, 30 of them from before the win, so the threshold was not
// crossed by this level. BeforeStartLevel ends with level 9, one short of the 10 set in the
// fixture. AlreadyOpen and NoLevels reuse the 31 stars that do bring the offer in the first test,
// so only the open flag or the level count can hold it back.
INSTANTIATE_TEST_SUITE_P(
    Cases, NoWorldOffer,
    testing::Values(
        // Already at the threshold before this level's stars.
        NoOfferCase{"AlreadyThere",
                    {3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3},
                    3,
                    LevelsWorlds::simple,
                    "WorldOpenProgressUI"},
        NoOfferCase{
            "BeforeStartLevel", {3, 3, 3, 3, 3, 3, 3, 3, 3}, 3, LevelsWorlds::simple, "WorldOpenProgressUI"},
        NoOfferCase{"OtherWorld",
                    {3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3},
                    3,
                    LevelsWorlds::underwater,
                    "WorldOpenProgressUI"},
        NoOfferCase{"NoTemplate", {3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3}, 3, LevelsWorlds::simple, ""},
        // Opened on the map already: nothing to offer.
        NoOfferCase{"AlreadyOpen",
                    {3, 3, 3, 3, 3, 2, 2, 2, 2, 2, 3, 3},
                    3,
                    LevelsWorlds::simple,
                    "WorldOpenProgressUI",
                    true},
        // A world without levels would start a level that does not exist.
        NoOfferCase{"NoLevels",
                    {3, 3, 3, 3, 3, 2, 2, 2, 2, 2, 3, 3},
                    3,
                    LevelsWorlds::simple,
                    "WorldOpenProgressUI",
                    false,
                    0}),
    [](const testing::TestParamInfo<NoOfferCase>& info) { return std::string(info.param.name); });

// After a second report the same panel must still be there and the Shown event must not be
// repeated.
TEST_F(WorldOfferTest, ReactsToOneWinOnly) {
    Solved({3, 3, 3, 3, 3, 2, 2, 2, 2, 2, 3, 3});
    Win(3);
    WorldOpenProgressUI* first = controller->Panel();
    Win(3);
    EXPECT_EQ(controller->Panel(), first);
    EXPECT_EQ(Designs("WorldOffer:Shown").size(), 1u);
}

// Uses the panel without the controller. No frame passes between Initialize and the checks, so the
// final state must be set at once: 34 stars read as 30/30, with no count to wait for.
TEST_F(WorldOfferTest, APanelAlreadyPastTheThresholdShowsPlayAtOnce) {
    WorldOpenProgressUI* panel = WorldOpenProgressUI::Create(scene(), dialog->transform());
    panel->gameObject().SetActive(true);
    panel->Initialize(worlds.Worlds[1], 34, 2);
    EXPECT_EQ(panel->ProgressText()->text, "30/30");
    EXPECT_FLOAT_EQ(panel->ProgressBar()->fillAmount, 0);
    // ActiveSelf is the button's own flag; the dialog above it is still hidden at this point.
    EXPECT_TRUE(panel->Play()->gameObject().ActiveSelf());
    int plays = 0;
    panel->OnPlay.Add([&] { ++plays; });
    // The panel hangs below the dialog, which must be visible before the button can be clicked.
    dialog->gameObject().SetActive(true);
    harness.Advance(1);
    Click(panel->Play());
    EXPECT_EQ(plays, 1);
}

// The picture is read from the assets when the offer shows it.
TEST_F(WorldOfferTest, TheOfferShowsTheWorldsPicture) {
    Resources assets(LINEHAUL_ASSETS_DIR);
    // Must be set before Initialize, which looks for the picture.
    harness.engine().SetService<Resources>(&assets);
    worlds.Worlds[1].BackgroundSpritePath = "pictures/worlds/underwater.png";
    WorldOpenProgressUI* panel = WorldOpenProgressUI::Create(scene(), dialog->transform());
    panel->Initialize(worlds.Worlds[1], 10, 2);
    ASSERT_NE(panel->Picture(), nullptr);
    EXPECT_GT(panel->Picture()->sprite.Width(), 100);
    // Equal shared data means that the panel uses the very picture Resources hands out, not just
    // one of the same size.
    EXPECT_EQ(panel->Picture()->sprite.SharedData(),
              assets.LoadPicture("pictures/worlds/underwater.png").SharedData());
    // The assets end with this test body while the engine lives on, so the engine must not keep
    // the pointer.
    harness.engine().SetService<Resources>(nullptr);
}

TEST_F(WorldOfferTest, TheLevelScenesInstallerBindsTheOfferWhenItHasEverything) {
    DiContainer app;
    app.BindInstance(model.get());
    app.BindInstance(&worlds);
    // Bound under the interface type, as the argument alone would give the type of the test's own
    // loader.
    app.BindInstance<ISceneLoader>(&loader);
    DiContainer level(&app);
    level.BindInstance(gameController);
    {
        LogCapture missing;
        // The UI handle is still unbound, so the installer has to log an error and bind no
        // controller.
        WorldOpenProgressInstaller()(level);
        EXPECT_EQ(level.TryResolve<WorldOpenProgressController>(), nullptr);
        EXPECT_TRUE(missing.Contains(LogLevel::Error, "the world offer needs"));
    }
    level.BindInstance(ui);
    WorldOpenProgressInstaller()(level);
    level.InitializeAll();
    ASSERT_NE(level.TryResolve<WorldOpenProgressController>(), nullptr);
    Solved({3, 3, 3, 3, 3, 2, 2, 2, 2, 2, 3, 3});
    Win(3);
    // Asks the container's controller; the fixture's own one is running too and has a panel of its
    // own.
    EXPECT_NE(level.TryResolve<WorldOpenProgressController>()->Panel(), nullptr);
    level.DisposeAll();
}

}  // namespace
}  // namespace lh
