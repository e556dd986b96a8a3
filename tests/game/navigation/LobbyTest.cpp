/*
 * Drives the lobby through simulated clicks and checks what reaches the scene loader, the player
 * model, the store and the event log. The fixture builds the lobby's widgets and the settings
 * dialog, but leaves the controllers to Start, so a test can first prepare or even replace the
 * model. Stop disposes the controllers while the widgets stay alive, which lets tests prove that a
 * disposed lobby no longer reacts. The developer panel is tested here too, straight on the model
 * and without the lobby's controllers.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/level/LevelsSettings.h"
#include "game/navigation/AnimatedToggle.h"
#include "game/navigation/DebugController.h"
#include "game/navigation/LobbyController.h"
#include "game/navigation/LobbyUI.h"
#include "game/widgets/Widgets.h"
#include "game/navigation/SettingsDialogController.h"
#include "game/navigation/SettingsDialogView.h"
#include "game/services/ConstructorDialogs.h"
#include "tests/game/navigation/NavigationTestKit.h"

namespace lh {
namespace {

// The lobby's buttons in a row, its counters, and the settings dialog with two sliding switches.
class LobbyTest : public NavigationTest {
protected:
    LobbyTest() {
        Scene& s = scene();
        s.BeginBatch();
        Transform& canvas = Canvas();
        LobbyUI::Parts parts;
        Ref<Button>* buttons[] = {&parts.buttonStart, &parts.buttonLevels, &parts.buttonWorlds,
                                  &parts.buttonGarage, &parts.buttonSettings};
        const char* names[] = {"Start", "Levels", "Worlds", "Garage", "Settings"};
        // Buttons 180 wide stand 200 apart, so a click at the centre of one cannot land on its
        // neighbour. The names double as object names, by which the tests find the buttons.
        for (int i = 0; i < 5; ++i)
            *buttons[i] = kit.AddButton(names[i], canvas, {0, 0}, {i * 200.f, 0}, {180, 100}, names[i]);
        parts.playerCoins = kit.AddLabel(kit.AddRect("Coins", canvas, {0, 1}, {0, 0}, {200, 60})->transform(),
                                         "?", 30, kit.style.ink);
        parts.playerStars = kit.AddLabel(
            kit.AddRect("Stars", canvas, {0, 1}, {300, 0}, {200, 60})->transform(), "?", 30, kit.style.ink);
        ui = canvas.gameObject().AddComponent<LobbyUI>();
        ui->SetParts(parts);

        RectTransform* root = kit.AddStretched("SettingsDialog", canvas);
        root->gameObject().AddComponent<CanvasGroup>();
        kit.AddImage(root, Color::Clear());
        Toggle* toggles[2];
        // The order matters: index 0 is music and index 1 is sound, both for the toggles handed to
        // the view and for the knobs the tests read.
        for (int i = 0; i < 2; ++i) {
            RectTransform* track = kit.AddRect(i ? "Sound" : "Music", root->transform(), {0.5f, 0.5f},
                                               {0, i * -200.f}, {220, 100});
            kit.AddImage(track, kit.style.muted);
            toggles[i] = track->gameObject().AddComponent<Toggle>();
            knobs[i] = kit.AddRect("Knob", track->transform(), {0, 0.5f}, {0, 0}, {100, 100});
            // The knob rests at 120 when on and at 0 when off: a track of 220 less a knob of 100
            // leaves 120 of travel. The slide takes 0.2 s, which the waits in the knob test rely
            // on.
            track->gameObject().AddComponent<AnimatedToggle>()->Configure(knobs[i], 0.2f, Ease::Linear, 120,
                                                                          0);
        }
        close = kit.AddButton("Close", root->transform(), {1, 1}, {0, 0}, {100, 100}, "x");
        view = root->gameObject().AddComponent<SettingsDialogView>();
        view->SetCloseButton(close);
        view->SetToggles(toggles[0], toggles[1]);
        dialogs = canvas.gameObject().AddComponent<ConstructorDialogs>();
        dialogs->SetDialogList({view});
        s.EndBatch();
        harness.Advance(1);
    }
    // Creates and initializes the controllers over the model as it is now. Changes that must be
    // there from the beginning, above all replacing the model, have to come before this call. It
    // may be called again after Stop, and then makes new controllers over the same widgets.
    void Start() {
        lobby = std::make_unique<LobbyController>(*ui, *dialogs, loader, *model);
        lobby->Initialize();
        settings = std::make_unique<SettingsDialogController>(*dialogs, *model);
        settings->Initialize();
    }
    // Detaches the controllers in the reverse order of Start but does not destroy them. Each test
    // that calls Start calls this itself; the fixture has no teardown that does it.
    void Stop() {
        settings->Dispose();
        lobby->Dispose();
    }

    LobbyUI* ui = nullptr;
    SettingsDialogView* view = nullptr;
    ConstructorDialogs* dialogs = nullptr;
    Button* close = nullptr;
    RectTransform* knobs[2] = {};
    // Both controllers are destroyed before the model and the loader they were given, since those
    // belong to the base class.
    std::unique_ptr<LobbyController> lobby;
    std::unique_ptr<SettingsDialogController> settings;
};

// One button and where it leads. The button string serves twice, as the object to click and as the
// end of the reported event: Garage loads ConstructorScene and reports UI:Lobby:Garage.
struct RouteCase {
    const char* button;
    LevelsWorlds world;
    const char* scene;
};

class LobbyRoutes : public LobbyTest, public testing::WithParamInterface<RouteCase> {};

TEST_P(LobbyRoutes, EachButtonLoadsItsSceneAndReportsTheClick) {
    model->Worlds.CurrentWorld = GetParam().world;
    Start();
    Click(scene().Find(GetParam().button)->GetComponent<Button>());
    // The whole list is compared, so a second load from a single click would fail too.
    EXPECT_EQ(loader.loads, (std::vector<std::string>{GetParam().scene}));
    EXPECT_EQ(Designs("UI:"), (std::vector<std::string>{std::string("UI:Lobby:") + GetParam().button}));
    Stop();
}

// Settings has no row because it opens a dialog instead of a scene; the test of the switches
// clicks it.
INSTANTIATE_TEST_SUITE_P(Buttons, LobbyRoutes,
                         testing::Values(RouteCase{"Start", LevelsWorlds::simple, "GameLevelScene"},
                                         RouteCase{"Start", LevelsWorlds::space, "GameLevelScene"},
                                         RouteCase{"Levels", LevelsWorlds::simple, "LevelsScene"},
                                         RouteCase{"Worlds", LevelsWorlds::simple, "WorldsScene"},
                                         RouteCase{"Garage", LevelsWorlds::simple, "ConstructorScene"}));

// After the last level of a world (25 in simple here) Start plays that level again, or the
// furthest open one when the current level came from another world; a world without levels
// sends the player to the map.
struct WorldEndCase {
    // Becomes the last part of the test's name, so it has to be unique and made of letters and
    // digits.
    const char* name;
    // Written into the settings of simple; 0 stands for a world without levels.
    int lastLevel;
    int currentLevel;
    // Levels 1 to this one are open.
    int furthestOpen;
    const char* scene;
    // The model's current level after the click, which differs from currentLevel when Start had to
    // choose another one.
    int playedLevel;
};

class LobbyAtTheWorldsEnd : public LobbyTest, public testing::WithParamInterface<WorldEndCase> {};

TEST_P(LobbyAtTheWorldsEnd, StartPlaysALevelTheWorldHas) {
    const WorldEndCase& c = GetParam();
    // Entry 0 is simple. The model is then built anew over the changed settings, before Start
    // hands it to the controllers.
    levels.WorldLevelsSettings[0].ToLevelNumber = c.lastLevel;
    model = std::make_unique<PlayerGameModel>(store, std::vector<ContentUISettings>{}, &levels);
    model->Initialize();
    for (int level = 1; level <= c.furthestOpen; ++level)
        model->OpenedLevels.Add(level, LevelsWorlds::simple);
    model->CurrentLevel = c.currentLevel;
    Start();
    Click(scene().Find("Start")->GetComponent<Button>());
    EXPECT_EQ(loader.loads, (std::vector<std::string>{c.scene}));
    // The correction is stored in the model, not just used for the scene. With 25 levels, a
    // current level of 26 becomes 25 even though 26 is open, and 30 with levels 1 to 12 open
    // becomes 12.
    EXPECT_EQ(model->CurrentLevel, c.playedLevel);
    Stop();
}

INSTANTIATE_TEST_SUITE_P(Levels, LobbyAtTheWorldsEnd,
                         testing::Values(WorldEndCase{"WithinTheWorld", 25, 7, 7, "GameLevelScene", 7},
                                         WorldEndCase{"OnTheLastLevel", 25, 25, 25, "GameLevelScene", 25},
                                         WorldEndCase{"AfterTheLastWin", 25, 26, 26, "GameLevelScene", 25},
                                         WorldEndCase{"FromAnotherWorld", 25, 30, 12, "GameLevelScene", 12},
                                         WorldEndCase{"NoLevels", 0, 1, 1, "WorldsScene", 1}),
                         [](const testing::TestParamInfo<WorldEndCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(LobbyTest, StartRepairsAnUndefinedWorldAndReportsTheLobbyOnce) {
    model->Worlds.CurrentWorld = LevelsWorlds::Undefined;
    Start();
    EXPECT_EQ(model->CurrentWorld(), LevelsWorlds::simple);
    EXPECT_EQ(Designs("FTUE:02"), (std::vector<std::string>{"FTUE:02_Lobby"}));
    EXPECT_EQ(Designs("Tech:Startup").size(), 1u);
    Stop();
    // This lobby is a new object, so what was already reported must be remembered outside the
    // controller instance for the counts to stay at one.
    Start();
    EXPECT_EQ(Designs("FTUE:02").size(), 1u);
    EXPECT_EQ(Designs("Tech:Startup").size(), 1u);
    Stop();
}

TEST_F(LobbyTest, TheCountersFollowTheModelUntilTheLobbyIsGone) {
    model->Coins.SetValue(120);
    model->GoldStars.SetValue(7);
    Start();
    EXPECT_EQ(ui->PlayerCoins(), "120");
    EXPECT_EQ(ui->PlayerStars(), "7");
    model->AddCoins(30);
    // GetCoins spends coins. Only 150 are there (120 + 30), so asking for 500 empties the purse
    // and the counter stops at 0 instead of going negative.
    model->GetCoins(500);
    EXPECT_EQ(ui->PlayerCoins(), "0");
    model->AddStars(5);
    EXPECT_EQ(ui->PlayerStars(), "12");

    // Counted while the lobby is running, so the difference after Stop is exactly the one listener
    // it held on each value. Other listeners may remain.
    const size_t coinListeners = model->Coins.OnValueChanged.Count();
    const size_t starListeners = model->GoldStars.OnValueChanged.Count();
    Stop();
    EXPECT_EQ(model->Coins.OnValueChanged.Count(), coinListeners - 1);
    EXPECT_EQ(model->GoldStars.OnValueChanged.Count(), starListeners - 1);
    model->AddCoins(10);
    // The model has changed by now, but the text keeps the last value the lobby wrote.
    EXPECT_EQ(ui->PlayerCoins(), "0");
    Click(ui->ButtonLevels());
    EXPECT_TRUE(loader.loads.empty());
}

TEST_F(LobbyTest, TheSwitchesShowAndStoreTheSettingsAtOnce) {
    // Set before Start and unlike music, so the check shows that each switch takes its own initial
    // value.
    model->IsSound.SetValue(false);
    Start();
    EXPECT_TRUE(view->MusicToggle()->IsOn());
    EXPECT_FALSE(view->SoundToggle()->IsOn());

    Click(ui->ButtonSettings());
    // Gives the dialog time to open before its switches are clicked.
    harness.AdvanceSeconds(0.6f);
    EXPECT_TRUE(view->gameObject().ActiveSelf());
    Click(view->MusicToggle());
    EXPECT_FALSE(model->IsMusic.Value());
    // Saved at once: a model read from the store shows the switch off.
    PlayerGameModel reopened(store, {}, &levels);
    reopened.Initialize();
    EXPECT_FALSE(reopened.IsMusic.Value());
    Click(view->SoundToggle());
    EXPECT_TRUE(model->IsSound.Value());

    Stop();
    // The toggle still works as a widget, but with its controller disposed the change no longer
    // reaches the model.
    view->MusicToggle()->SetIsOn(true);
    EXPECT_FALSE(model->IsMusic.Value());
}

TEST_F(LobbyTest, AKnobSlidesToItsPlaceAndCanBeSetAtOnce) {
    Start();
    // On after the initial value, with the slide done.
    harness.AdvanceSeconds(0.3f);
    EXPECT_EQ(knobs[0]->anchoredPosition, Vec2(120, 0));
    EXPECT_EQ(knobs[1]->anchoredPosition, Vec2(120, 0));
    view->MusicToggle()->SetIsOn(false);
    harness.AdvanceSeconds(0.1f);
    // Halfway through the slide of 0.2 s the knob must be strictly between its two places, which
    // rules out a jump.
    EXPECT_GT(knobs[0]->anchoredPosition.x, 0);
    EXPECT_LT(knobs[0]->anchoredPosition.x, 120);
    harness.AdvanceSeconds(0.2f);
    EXPECT_EQ(knobs[0]->anchoredPosition, Vec2(0, 0));
    // No frame passes between this call and the check, so the knob has to jump. The toggle itself
    // was switched off above; here just the knob is placed.
    view->MusicToggle()->gameObject().GetComponent<AnimatedToggle>()->ForceSet(true);
    EXPECT_EQ(knobs[0]->anchoredPosition, Vec2(120, 0));
    Stop();
}

TEST_F(LobbyTest, TheDeveloperPanelGivesCoinsWorldsAndLevels) {
    GameLevelSettings first{1, "Prefabs/Levels/Level1"}, second{2, "Prefabs/Levels/Level2"};
    // These settings are for the panel alone; the model keeps using the fixture's own. The last
    // two numbers bound the levels to be marked solved, with 103 itself left out.
    WorldLevels simple{LevelsWorlds::simple, {first, second}, 100, 103};
    LevelsSettings levelsSettings({simple, WorldLevels{LevelsWorlds::underwater, {}, 0, 0},
                                   WorldLevels{LevelsWorlds::space, {}, 0, 0}});
    ASSERT_TRUE(levelsSettings.BuildLevelsMap());
    auto* debug = scene().CreateGameObject("Debug")->AddComponent<DebugController>();
    debug->Construct(model.get(), &levelsSettings);
    model->Coins.SetValue(5);
    debug->AddCoins();
    // The earlier 5 coins are not added on top: the balance ends at exactly 10000.
    EXPECT_EQ(model->Coins.Value(), 10000);
    debug->OpenAllWorlds();
    EXPECT_TRUE(model->Worlds.GetWorld(LevelsWorlds::underwater)->IsOpen.Value());
    EXPECT_TRUE(model->Worlds.GetWorld(LevelsWorlds::space)->IsOpen.Value());

    const int stars = model->GoldStars.Value();
    debug->OpenAllWorldLevels(LevelsWorlds::simple);
    std::vector<int> opened;
    for (const PlayerOpenedLevel& l : model->OpenedLevels.GetLevels(LevelsWorlds::simple))
        opened.push_back(l.Level);
    // Five levels are opened although the settings list just two.
    EXPECT_EQ(opened, (std::vector<int>{1, 2, 3, 4, 5}));
    std::vector<int> solved;
    for (const SolvedLevelModel& l : model->SolvedLevels.GetLevelsByWorld(LevelsWorlds::simple)) {
        solved.push_back(l.Level);
        EXPECT_EQ(l.Stars, 5);
        EXPECT_EQ(l.Coins, model->LevelCoins(LevelsWorlds::simple, 5));
    }
    EXPECT_EQ(solved, (std::vector<int>{100, 101, 102}));
    // Solving levels this way records stars and coins on each level but pays nothing out, so both
    // of the player's totals stay as they were.
    EXPECT_EQ(model->GoldStars.Value(), stars);
    EXPECT_EQ(model->Coins.Value(), 10000);
    PlayerGameModel reopened(store, {}, &levels);
    reopened.Initialize();
    // Read back through a second model, which shows that the levels were saved: three solved
    // levels of 5 stars make 15.
    EXPECT_EQ(reopened.SolvedLevels.GetStarsByWorld(LevelsWorlds::simple), 15);
}

}  // namespace
}  // namespace lh
