/*
 * Plays whole levels in the scene that LevelSceneFixture loads and checks what GameController, the
 * UI and the player model make of them. Cargo in the target starts a one-second countdown; when it
 * runs out the level is confirmed, and a second later the rewards are paid, the current level
 * moves on and the dialog opens. The UI's restart, next and home then leave through a scene loader
 * and, when one is set, the BeforeLeaveLevel hook. Time advances only through the harness, and
 * star counts and lens locks are static, so tests set them where they matter.
 */
#include "tests/game/level/play/LevelSceneFixture.h"

#include "engine/core/AssertCapture.h"
#include "engine/core/LogCapture.h"
#include "engine/render/SpriteRenderer.h"
#include "game/drawing/LensCamera.h"
#include "game/level/play/GameSceneStars.h"

using namespace lh;
using namespace lh::test;

using GameControllerTest = LevelSceneFixture;

namespace {

// Records the scenes asked for; loads none.
struct RecordingSceneLoader : ISceneLoader {
    std::vector<std::string> loads;
    void LoadScene(const std::string& sceneName) override { loads.push_back(sceneName); }
};

}  // namespace

TEST_F(GameControllerTest, TheLevelLocksTheMagnifierLensItWouldShow) {
    // The flag is static and outlives a test, so it is cleared first; a lock found later then
    // comes from this load.
    LensCamera::lockMagnifier = false;
    Load();
    EXPECT_TRUE(GameController::lockMagnifier);
    // A lens camera in the level leaves its picture as it is.
    GameObject* picture = scene().CreateGameObject("LensView");
    picture->SetActive(false);
    GameObject* lens = scene().CreateGameObject("Lens");
    // The lens is inactive while its component is added, so the picture is already assigned when
    // the lens becomes active.
    lens->SetActive(false);
    lens->AddComponent<LensCamera>()->vewImage = picture;
    lens->SetActive(true);
    EXPECT_FALSE(picture->ActiveSelf());
}

TEST_F(GameControllerTest, RestartNextAndHomeChangeTheSceneOnlyThroughTheSceneLoader) {
    RecordingSceneLoader loader;
    // The loader is handed to the fixture before Load, so that the scene is wired with it from the
    // start.
    sceneLoader = &loader;
    Load();
    // The reference turns false once its controller is destroyed, which makes it a witness for a
    // scene change.
    const Ref<GameController> controller(Controller());
    UI()->OnButtonRestart();
    harness.Advance(2);
    IntoTarget();
    // The frame limit turns a dialog that never opens into a failed test instead of an endless
    // loop.
    ASSERT_TRUE(harness.AdvanceUntil([&] { return DialogShown(); }, 200));
    UI()->OnButtonNext();
    UI()->OnButtonHome();
    harness.Advance(2);
    EXPECT_EQ(loader.loads, (std::vector<std::string>{"GameLevelScene", "GameLevelScene", "LevelsScene"}));
    // Nothing went round the loader: the level scene is still the one loaded first.
    EXPECT_TRUE(controller);
}

TEST_F(GameControllerTest, StayingInTheTargetConfirmsAfterOneSecondAndOpensTheDialogOneSecondLater) {
    Load();
    const int coinsBefore = Player().Coins.Value();
    IntoTarget();
    harness.Advance();
    EXPECT_EQ(log.names, std::vector<std::string>{"OnTarget"});
    LevelDoneTimer* timer = Controller()->cargo->GetLevelDoneTimer();
    EXPECT_TRUE(timer->TimerView()->ActiveSelf());
    // The steps of 0.9 and 0.2 seconds bracket the one-second mark: not yet confirmed before it,
    // confirmed after it.
    Seconds(0.9f);
    EXPECT_FALSE(Controller()->IsLevelDone());
    Seconds(0.2f);
    EXPECT_TRUE(Controller()->IsLevelDone());
    EXPECT_FALSE(timer->TimerView()->ActiveSelf());
    EXPECT_TRUE(Controller()->cargo->VfxDone()->ActiveSelf());
    EXPECT_TRUE(DrawLineManager::instance(scene())->lockInput());
    EXPECT_FALSE(DialogShown());
    // Confirmation locks the drawing but saves nothing; the level number moves on together with
    // the rewards.
    EXPECT_EQ(Player().CurrentLevel, 3);
    Seconds(0.9f);
    EXPECT_FALSE(DialogShown());
    // Coming after the 0.9 seconds above, this step carries the wait past its full second.
    Seconds(0.15f);
    ASSERT_TRUE(DialogShown());
    EXPECT_TRUE(Controller()->lockHelpDialog);
    // Five stars pay 100 + 5 x 10 on the first solve; the current level moves on.
    EXPECT_EQ(Player().Coins.Value() - coinsBefore, 150);
    EXPECT_EQ(Dialog()->LevelCoins(), 150);
    EXPECT_EQ(Player().CurrentLevel, 4);
    ASSERT_NE(Player().SolvedLevels.GetLevel(LevelsWorlds::simple, 3), nullptr);
    EXPECT_EQ(Player().SolvedLevels.GetLevel(LevelsWorlds::simple, 3)->Stars, 5);
}

TEST_F(GameControllerTest, LeavingDuringTheCountdownAwardsNothingAndReenteringCountsAFullSecond) {
    Load();
    IntoTarget();
    Seconds(0.5f);
    OutOfTarget();
    harness.Advance(2);
    EXPECT_FALSE(Controller()->cargo->GetLevelDoneTimer()->TimerView()->ActiveSelf());
    Seconds(3);
    EXPECT_FALSE(Controller()->IsLevelDone());
    EXPECT_FALSE(DialogShown());
    EXPECT_EQ(Player().Coins.Value(), 0);
    EXPECT_EQ(Player().CurrentLevel, 3);

    IntoTarget();
    // Had the first half second been kept, 0.5 + 0.9 = 1.4 would already have confirmed the level.
    Seconds(0.9f);
    EXPECT_FALSE(Controller()->IsLevelDone());
    Seconds(0.2f);
    EXPECT_TRUE(Controller()->IsLevelDone());
    EXPECT_EQ(log.names, (std::vector<std::string>{"OnTarget", "OnDropTarget", "OnTarget"}));
}

TEST_F(GameControllerTest, FrozenTimePausesTheCountdown) {
    Load();
    IntoTarget();
    Seconds(0.5f);
    Controller()->Freeze();
    // Three seconds would end the countdown several times over if it ran during the freeze.
    Seconds(3);
    EXPECT_FALSE(Controller()->IsLevelDone());
    LevelDoneTimer* timer = Controller()->cargo->GetLevelDoneTimer();
    const float fill = timer->FillAmount();
    EXPECT_GT(fill, 0.4f);
    EXPECT_LT(fill, 0.6f);
    // The pie shows what is left: from its centre, a rim from 12 o'clock round to the fill's angle.
    const SpriteRenderer* pie = nullptr;
    for (SpriteRenderer* sprite : timer->TimerView()->GetComponentsInChildren<SpriteRenderer>())
        if (sprite->shape == SpriteShape::Polygon) pie = sprite;
    ASSERT_NE(pie, nullptr);
    // The centre and two rim points are the least that make a visible slice.
    ASSERT_GE(pie->points.size(), 3u);
    EXPECT_EQ(pie->points.front(), Vec2(0, 0));
    const float radius = pie->points[1].Length();
    EXPECT_NEAR(pie->points[1].x, 0, 1e-5f);
    EXPECT_GT(pie->points[1].y, 0);
    for (size_t i = 1; i < pie->points.size(); ++i) EXPECT_NEAR(pie->points[i].Length(), radius, radius * 1e-4f);
    // Angles grow counter-clockwise from 12 o'clock at pi / 2. A fill of 0.5 ends at pi / 2 + pi =
    // 3 pi / 2, which is 6 o'clock, reached by way of 9 o'clock.
    const float end = kPi / 2 + 2 * kPi * fill;
    EXPECT_NEAR(pie->points.back().x, radius * std::cos(end), radius * 1e-4f);
    EXPECT_NEAR(pie->points.back().y, radius * std::sin(end), radius * 1e-4f);
    Controller()->UnFreeze();
    // Half a second was counted before the freeze, so 0.4 more makes 0.9 and the next 0.2 passes
    // the second.
    Seconds(0.4f);
    EXPECT_FALSE(Controller()->IsLevelDone());
    Seconds(0.2f);
    EXPECT_TRUE(Controller()->IsLevelDone());
}

// A confirmed win always completes: the cargo leaving and coming back during the wait before
// the rewards must not cancel the rewards, the save and the dialog.
TEST_F(GameControllerTest, AConfirmedWinCompletesWhenTheCargoLeavesAndReenters) {
    Load();
    IntoTarget();
    ASSERT_TRUE(harness.AdvanceUntil([&] { return Controller()->IsLevelDone(); }, 120));
    Seconds(0.3f);
    OutOfTarget();
    harness.Advance(2);
    IntoTarget();
    harness.Advance(2);
    EXPECT_EQ(log.names, (std::vector<std::string>{"OnTarget", "OnDropTarget", "OnTarget"}));
    // This is enough for the rest of the original wait but too short for a new countdown plus a
    // new wait, which would take two seconds. The dialog therefore belongs to the first win, and
    // 150 coins show that it was paid once.
    Seconds(1);
    ASSERT_TRUE(DialogShown());
    EXPECT_EQ(Player().Coins.Value(), 150);
    EXPECT_EQ(Player().CurrentLevel, 4);
}

TEST_F(GameControllerTest, ReplayingASolvedLevelPaysOnlyTheImprovementWithoutTheCargoBonus) {
    Load();
    // The barrel cargo carries a bonus of 10 coins in the fixture's catalogue.
    Player().PlayerSkinsModel.SetSkin(PartType::Cargo, "Barrel");
    EXPECT_EQ(Controller()->CargoCoins(), 10);
    // The stars left at the win set the reward, so they are fixed by hand instead of being used up
    // by drawing.
    GameController::countStars = 3;
    IntoTarget();
    ASSERT_TRUE(harness.AdvanceUntil([&] { return DialogShown(); }, 200));
    EXPECT_EQ(Dialog()->LevelCoins(), 140);  // 100 + 3 x 10 + 10
    EXPECT_EQ(Player().Coins.Value(), 140);

    UI()->OnButtonRestartFromEndLevelDialog();
    // The restart reloads the scene, which takes some frames before the new controller can be
    // used.
    harness.Advance(8);
    EXPECT_EQ(Player().CurrentLevel, 3);
    // Loading a level puts the count back to 5, so it has to be lowered again to match the first
    // result.
    GameController::countStars = 3;
    IntoTarget();
    ASSERT_TRUE(harness.AdvanceUntil([&] { return DialogShown(); }, 200));
    // Three stars again are no improvement, and the cargo's 10 coins are not paid a second time
    // either.
    EXPECT_EQ(Dialog()->LevelCoins(), 0);
    EXPECT_EQ(Player().Coins.Value(), 140);
}

TEST_F(GameControllerTest, MoveButtonsDriveAtPlusOrMinusTopSpeedAndReleaseStops) {
    Load();
    ASSERT_NE(Torque(), nullptr);
    const float max = MaxSpeed();
    ASSERT_GT(max, 0);
    const int left = static_cast<int>(DurectionTruck::left), right = static_cast<int>(DurectionTruck::right);
    UI()->OnStartMoveButton(left);
    // Positive torque drives left and negative drives right.
    EXPECT_FLOAT_EQ(Torque()->Torque(), max);
    UI()->OnStartMoveButton(right);
    EXPECT_FLOAT_EQ(Torque()->Torque(), -max);
    UI()->OnStopMoveButton(left);  // either release stops, even with the other held
    EXPECT_FLOAT_EQ(Torque()->Torque(), 0);

    DrawLineManager::instance(scene())->SetLockInput(true);
    UI()->OnStartMoveButton(left);
    EXPECT_FLOAT_EQ(Torque()->Torque(), 0);
    DrawLineManager::instance(scene())->SetLockInput(false);
    UI()->OnStartMoveButton(left);
    // The lock swallows releases as well as presses, so the torque set before it stays at full
    // speed.
    DrawLineManager::instance(scene())->SetLockInput(true);
    UI()->OnStopMoveButton(left);
    EXPECT_FLOAT_EQ(Torque()->Torque(), max);
}

TEST_F(GameControllerTest, KeysDriveTheTruckLikeTheButtons) {
    Load();
    // Script entries use absolute frame numbers and loading has already used some, so they are
    // placed relative to the current frame.
    const int frame = harness.FrameNumber();
    harness.script().Add({frame, ScriptedInput::Kind::KeyDown, {}, 0, Key::Left});
    harness.script().Add({frame + 1, ScriptedInput::Kind::KeyUp, {}, 0, Key::Left});
    harness.Advance();
    EXPECT_FLOAT_EQ(Torque()->Torque(), MaxSpeed());
    harness.Advance();
    EXPECT_FLOAT_EQ(Torque()->Torque(), 0);
}

TEST_F(GameControllerTest, LeavingGoesThroughTheHookWithItsReason) {
    Load();
    std::vector<std::string> reasons;
    std::function<void()> pending;
    // The hook receives the departure as a function and nothing is left until that is called. Each
    // request overwrites pending, so after three of them it holds the one for home.
    UI()->BeforeLeaveLevel = [&](const std::string& reason, std::function<void()> leave) {
        reasons.push_back(reason);
        pending = std::move(leave);
    };
    IntoTarget();
    ASSERT_TRUE(harness.AdvanceUntil([&] { return DialogShown(); }, 200));
    ASSERT_EQ(Player().CurrentLevel, 4);

    UI()->OnButtonRestartFromEndLevelDialog();
    EXPECT_EQ(reasons, std::vector<std::string>{"Restart"});
    // The win had moved the level to 4. Restart puts it back to 3 at once, before the hook's
    // function has run, so the reload finds the right number.
    EXPECT_EQ(Player().CurrentLevel, 3);  // saved before the scene reloads
    UI()->OnButtonNext();
    UI()->OnButtonHome();
    EXPECT_EQ(reasons, (std::vector<std::string>{"Restart", "Next", "Home"}));
    LogCapture capture;
    pending();  // home: the levels scene is not part of this program yet
    harness.Advance();
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "LevelsScene"));
}

TEST_F(GameControllerTest, NextAfterTheLastLevelOfTheWorldOpensTheWorldMap) {
    RecordingSceneLoader loader;
    sceneLoader = &loader;
    Load(FlatLevel(), 20);
    IntoTarget();
    ASSERT_TRUE(harness.AdvanceUntil([&] { return DialogShown(); }, 200));
    ASSERT_EQ(Player().CurrentLevel, 21);
    UI()->OnButtonNext();
    harness.Advance(2);
    // Level 21 is past the end of this world, so next asks for the world map instead of the level
    // scene.
    EXPECT_EQ(loader.loads, std::vector<std::string>{"WorldsScene"});
}

TEST_F(GameControllerTest, NextPlaysTheLevelAfterTheWonOne) {
    Load();
    IntoTarget();
    ASSERT_TRUE(harness.AdvanceUntil([&] { return DialogShown(); }, 200));
    const Ref<GameController> won(Controller());
    UI()->OnButtonNext();
    harness.Advance(8);
    ASSERT_NE(Controller(), nullptr);
    // The won level's controller is gone, so the one checked above belongs to a newly loaded
    // scene.
    EXPECT_FALSE(won);
    EXPECT_FALSE(DialogShown());
    EXPECT_EQ(Player().CurrentLevel, 4);
    EXPECT_EQ(GameController::countStars, 5);
}

TEST_F(GameControllerTest, HelpPictureDoesNotOpenAfterTheWin) {
    Load();
    GameObject* help = scene().CreateGameObject("Help");
    help->SetActive(false);
    Controller()->helpDialog = help;
    Controller()->ShowHelpDialog(true);
    EXPECT_TRUE(help->ActiveSelf());
    EXPECT_TRUE(DrawLineManager::instance(scene())->lockInput());
    Controller()->ShowHelpDialog(false);
    EXPECT_FALSE(DrawLineManager::instance(scene())->lockInput());
    IntoTarget();
    ASSERT_TRUE(harness.AdvanceUntil([&] { return DialogShown(); }, 200));
    // The picture is closed by hand first, so that finding it closed afterwards shows the request
    // was refused. The win sets lockHelpDialog along with the dialog.
    help->SetActive(false);
    Controller()->ShowHelpDialog(true);
    EXPECT_FALSE(help->ActiveSelf());
}

TEST_F(GameControllerTest, ALevelThatCannotLoadStopsTheStart) {
    LogCapture capture;
    // The file is valid JSON but an array where a level object is needed, and it has to be in
    // place before the scene loads.
    std::ofstream(levelDir.File("level.json")) << "[1, 2]";
    ASSERT_TRUE(Start());
    harness.engine().scenes().LoadNow(SceneName());
    harness.Advance(3);
    EXPECT_TRUE(Controller()->LevelLoadFailed());
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "failed to load"));
    EXPECT_EQ(Truck::instance(scene()), nullptr);
}

// A null collaborator handed in is a wiring mistake, caught by the assertion handler (a bad
// level file, above, is logged and skipped instead).
TEST_F(GameControllerTest, ANullCollaboratorTripsTheAssertionHandler) {
    Load();
    PlayerGameModel* model = &Player();
    auto* builder = SceneContext::Of(scene())->Container().Resolve<PlayLevelBuilder>();
    auto* loader = SceneContext::Of(scene())->Container().Resolve<ISceneLoader>();
    LevelVehicle* vehicle = Controller()->GetLevelVehicle();
    GameUIHandle* ui = UI();
    // Each case nulls exactly one collaborator and names the parameter expected in the report.
    const struct {
        const char* missing;
        PlayerGameModel* model;
        PlayLevelBuilder* builder;
        LevelVehicle* vehicle;
        GameUIHandle* ui;
        ISceneLoader* loader;
    } cases[] = {{"playerGameModel", nullptr, builder, vehicle, ui, loader},
                 {"playLevelBuilder", model, nullptr, vehicle, ui, loader},
                 {"levelVehicle", model, builder, nullptr, ui, loader},
                 {"gameUI", model, builder, vehicle, nullptr, loader},
                 {"sceneLoader", model, builder, vehicle, ui, nullptr}};
    for (const auto& c : cases) {
        // A fresh capture per case keeps the failures of earlier cases out of the comparison.
        AssertCapture capture;
        // The fifth argument is null in every case and is not reported, so the controller accepts
        // going without it.
        Controller()->Construct(c.model, c.builder, c.vehicle, c.ui, nullptr, c.loader);
        EXPECT_EQ(capture.Failures(), std::vector<std::string>{c.missing});
    }
    AssertCapture capture;
    // Puts the real collaborators back after the last case left the loader null. It adds no
    // failure, so the two entries expected below come from the UI alone.
    Controller()->Construct(model, builder, vehicle, ui, nullptr, loader);
    ui->Construct(nullptr, loader);
    ui->Construct(model, nullptr);
    EXPECT_EQ(capture.Failures(), (std::vector<std::string>{"playerGameModel", "sceneLoader"}));
    // Leaves the UI with valid collaborators for the rest of the scene's life, including its
    // teardown.
    ui->Construct(model, loader);
}
