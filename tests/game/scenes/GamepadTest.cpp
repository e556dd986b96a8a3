// The game played with a game controller: SDL's virtual controller read by GameControllers at
// the start of every frame, as the window's loop reads a real one.
#include <gtest/gtest.h>

#include <any>
#include <cmath>
#include <fstream>
#include <memory>
#include <string>

#include "engine/audio/AudioDevice.h"
#include "engine/core/GameObject.h"
#include "engine/di/DiContainer.h"
#include "engine/platform/GameControllers.h"
#include "engine/render/Camera.h"
#include "engine/store/PlainStore.h"
#include "engine/testing/TestHarness.h"
#include "engine/testing/VirtualPad.h"
#include "engine/ui/PadNavigation.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/ads/LocalConsentSdk.h"
#include "game/base/EventManager.h"
#include "game/base/EventNames.h"
#include "game/level/play/GameUIHandle.h"
#include "game/level/play/PauseDialog.h"
#include "game/level/play/SpaceControll.h"
#include "game/level/play/SpaceTruck.h"
#include "game/level/play/Truck.h"
#include "game/level/play/WinDialog.h"
#include "game/progress/PlayerGameModel.h"
#include "game/scenes/GameApplication.h"
#include "game/scenes/GameLevelScene.h"
#include "game/services/ConstructorDialogBase.h"
#include "game/services/KeyBindings.h"
#include "game/vehicle/ITorque.h"
#include "game/vehicle/LevelVehicle.h"
#include "tests/game/progress/TestDir.h"

namespace lh {
namespace {

class GamepadPlay : public testing::Test {
protected:
    GamepadPlay() {
        audio = AudioDevice::Open(harness.engine().time(), AudioBackend::Silent);
        harness.engine().SetService<AudioDevice>(audio.get());
        harness.EveryFrame([this] { pads.Update(harness.input()); });
    }
    ~GamepadPlay() override { app.reset(); }

    void StartGame() {
        {
            // A returning player: consent was answered in an earlier run.
            PlainStore store(dir.Path());
            store.SetInt(LocalConsentSdk::AnswerKey, LocalConsentSdk::Accepted);
        }
        app = std::make_unique<GameApplication>(
            harness.engine(), GameApplicationOptions{LINEHAUL_ASSETS_DIR, dir.Path(), "en"});
        ASSERT_TRUE(app->Start());
        ASSERT_TRUE(pad.Plugged());
    }
    void Load(const std::string& name) {
        harness.engine().scenes().LoadNow(name);
        harness.Advance(2);
    }
    std::string Active() { return harness.engine().scenes().ActiveName(); }
    PlayerGameModel& Model() { return *app->Container().Resolve<PlayerGameModel>(); }

    // A press of a tenth of a second, then a few frames for what it opens.
    void Tap(PadButton button) {
        pad.SetButton(button, true);
        harness.AdvanceSeconds(0.1f);
        pad.SetButton(button, false);
        harness.AdvanceSeconds(0.2f);
    }
    std::string FocusedName() {
        Selectable* s = harness.scene().System<PadNavigation>().Focused();
        return s ? s->gameObject().Name() : "<none>";
    }

    // The right stick's tilt (before its dead zone) that moves the cursor by `pixels` this frame.
    static Vec2 TiltFor(Vec2 pixels) {
        const float perFrame = Input::PadCursorSpeed / 60;
        const float wanted = pixels.Length() / perFrame;
        if (wanted < 1e-4f) return {};
        const float tilt = 0.2f + 0.8f * std::min(wanted, 1.0f);
        return pixels * (tilt / pixels.Length());
    }
    Vec2 Cursor() { return harness.input().MousePosition(); }
    Vec2 ToScreen(Vec2 world) { return Camera::Main(harness.scene())->WorldToScreen({world, 0}); }

    // Brings the cursor to a screen point the way a player aims: full tilt while far, easing off.
    void AimAt(Vec2 screen) {
        for (int f = 0; f < 240 && Vec2::Distance(Cursor(), screen) > 2; ++f) {
            pad.SetStick(PadStick::Right, TiltFor((screen - Cursor()) * 0.5f));
            harness.Advance(1);
        }
        pad.SetStick(PadStick::Right, {});
        harness.Advance(1);
    }
    // Holds the draw button and moves the cursor from one world point to another at about 10
    // units a second, a little unsteadily, then lets go.
    void Stroke(Vec2 fromWorld, Vec2 toWorld) {
        AimAt(ToScreen(fromWorld));
        pad.SetButton(PadButton::RightTrigger, true);
        harness.Advance(1);
        const float pixelsPerUnit = Vec2::Distance(ToScreen({0, 0}), ToScreen({1, 0}));
        const Vec2 end = ToScreen(toWorld);
        for (int f = 1; f < 240 && Vec2::Distance(Cursor(), end) > 3; ++f) {
            const Vec2 to = end - Cursor();
            const float step = std::min(10 * pixelsPerUnit / 60, to.Length());
            const Vec2 wobble{0, std::sin(f * 1.7f) * 0.01f * pixelsPerUnit};
            pad.SetStick(PadStick::Right, TiltFor(to * (step / to.Length()) + wobble));
            harness.Advance(1);
        }
        pad.SetStick(PadStick::Right, {});
        pad.SetButton(PadButton::RightTrigger, false);
        harness.Advance(1);
    }

    TestHarness harness;
    TestDir dir;
    std::unique_ptr<AudioDevice> audio;
    // Made before the app, gone after it; the pad is plugged in before the game starts.
    GameControllers pads;
    VirtualPad pad;
    std::unique_ptr<GameApplication> app;
};

// Level 1 as its solution plays it, with the controller alone: the right stick's cursor draws
// the bridge with the trigger held, the left stick drives the truck over it.
TEST_F(GamepadPlay, ALevelIsDrawnAndDrivenWithThePad) {
    StartGame();
    Model().SetCurrentWorld(LevelsWorlds::simple);
    Model().SetCurrentLevel(1);
    Load(GameLevelScene::Name);
    harness.AdvanceSeconds(0.3f);
    // A little off both ends of the solution's stroke.
    Stroke({-2.25f, -4.03f}, {2.25f, -4.06f});
    EXPECT_TRUE(harness.input().PadCursorShown());
    harness.AdvanceSeconds(0.4f);
    pad.SetStick(PadStick::Left, {-1, 0.05f});
    harness.AdvanceSeconds(3.5f);
    pad.SetStick(PadStick::Left, {});
    ASSERT_TRUE(harness.AdvanceUntil(
        [&] { return GameUIHandle::instance(harness.scene())->WinDialog()->gameObject().ActiveSelf(); },
        10 * 60))
        << "the cargo did not arrive";
    EXPECT_EQ(Model().SolvedLevels.GetStarsByWorld(LevelsWorlds::simple), 5) << "one line: all five stars";
    EXPECT_EQ(FocusedName(), "Next") << "A plays on";
}

// A controller unplugged while its stick drives lets the truck stop; one plugged in during the
// level drives it.
TEST_F(GamepadPlay, APadUnpluggedWhileDrivingStopsTheTruckAndANewOneDrives) {
    StartGame();
    Model().SetCurrentWorld(LevelsWorlds::simple);
    Model().SetCurrentLevel(1);
    Load(GameLevelScene::Name);
    harness.AdvanceSeconds(0.5f);
    const auto torque = [&] {
        return Truck::instance(harness.scene())->GetLevelVehicle()->Torque()->Torque();
    };
    ASSERT_EQ(torque(), 0);
    {
        VirtualPad second;
        harness.AdvanceSeconds(0.1f);
        second.SetStick(PadStick::Left, {-1, 0});
        harness.AdvanceSeconds(0.5f);
        EXPECT_GT(torque(), 0) << "the stick pushed left drives left";
    }
    harness.AdvanceSeconds(0.2f);
    EXPECT_EQ(torque(), 0) << "unplugged, the truck is let go";
    EXPECT_EQ(pads.Count(), 1);

    pad.SetButton(PadButton::DpadRight, true);
    harness.AdvanceSeconds(0.5f);
    EXPECT_LT(torque(), 0) << "the d-pad of the pad still in drives right";
    pad.SetButton(PadButton::DpadRight, false);
    harness.AdvanceSeconds(0.2f);
    EXPECT_EQ(torque(), 0);
}

// The joystick's start and stop events of a level, counted.
struct JoystickEvents {
    int starts = 0, stops = 0;
    void OnStart(const std::any&) { ++starts; }
    void OnStop(const std::any&) { ++stops; }
    void Subscribe() {
        EventManager::Subscribe(EventNames::eOnSpaceControllStart, {this, &JoystickEvents::OnStart});
        EventManager::Subscribe(EventNames::eOnSpaceControllStop, {this, &JoystickEvents::OnStop});
    }
    void Unsubscribe() {
        EventManager::Unsubscribe(EventNames::eOnSpaceControllStart, {this, &JoystickEvents::OnStart});
        EventManager::Unsubscribe(EventNames::eOnSpaceControllStop, {this, &JoystickEvents::OnStop});
    }
};

// In space the left stick holds the joystick: the craft flies the way the stick points, and
// each time the stick is let go one stop comes a second later.
TEST_F(GamepadPlay, InSpaceTheLeftStickSteersTheCraftTheWayItPoints) {
    StartGame();
    Model().SetCurrentWorld(LevelsWorlds::space);
    Model().SetCurrentLevel(1);
    Load(GameLevelScene::Name);
    harness.AdvanceSeconds(0.5f);
    JoystickEvents events;
    events.Subscribe();
    const auto craft = [&] { return SpaceTruck::instance(harness.scene())->transform().Position().xy(); };
    const Vec2 pushes[] = {{1, 0.05f}, {-0.05f, 1}, {-0.7f, -0.7f}};
    int pushed = 0;
    for (Vec2 stick : pushes) {
        const Vec2 from = craft();
        pad.SetStick(PadStick::Left, stick);
        harness.AdvanceSeconds(0.5f);
        pad.SetStick(PadStick::Left, {});
        harness.AdvanceSeconds(0.1f);
        ++pushed;
        const Vec2 moved = craft() - from;
        EXPECT_GT(moved.Length(), 0.2f) << stick.x << ", " << stick.y;
        EXPECT_GT(Vec2::Dot(moved.Normalized(), stick.Normalized()), 0.9f)
            << "moved " << moved.x << ", " << moved.y << " for the stick at " << stick.x << ", " << stick.y;
        EXPECT_EQ(events.starts, pushed);
        harness.AdvanceSeconds(0.8f);
        EXPECT_EQ(events.stops, pushed - 1) << "no stop before the release delay is over";
        harness.AdvanceSeconds(0.2f);
        EXPECT_EQ(events.stops, pushed) << "one stop a second after the release";
        harness.AdvanceSeconds(1);
    }
    events.Unsubscribe();
}

// Over the level menu the d-pad walks the menu and leaves the craft alone; a stick held when
// the menu opens lets go of the knob.
TEST_F(GamepadPlay, InSpaceTheLevelMenuTakesTheDpadAndTheStickLetsGo) {
    StartGame();
    Model().SetCurrentWorld(LevelsWorlds::space);
    Model().SetCurrentLevel(1);
    Load(GameLevelScene::Name);
    harness.AdvanceSeconds(0.5f);
    const SpaceControll* stick = SpaceControll::instance(harness.scene());
    pad.SetStick(PadStick::Left, {0, 1});
    harness.AdvanceSeconds(0.2f);
    ASSERT_TRUE(stick->byPad);
    Tap(PadButton::Start);
    ASSERT_TRUE(GameUIHandle::instance(harness.scene())->PauseDialog()->IsOpen());
    EXPECT_FALSE(stick->touchMode) << "the menu's open: the stick lets go";
    pad.SetStick(PadStick::Left, {});
    Tap(PadButton::DpadDown);
    EXPECT_EQ(FocusedName(), "Restart");
    EXPECT_FALSE(stick->touchMode) << "the d-pad walks the menu, not the craft";
    Tap(PadButton::DpadUp);
    Tap(PadButton::A);
    harness.AdvanceSeconds(0.1f);
    pad.SetButton(PadButton::DpadRight, true);
    harness.AdvanceSeconds(0.2f);
    EXPECT_TRUE(stick->byPad) << "back in play the d-pad pushes the knob";
    EXPECT_GT(stick->controlValue.x, 0.9f);
    pad.SetButton(PadButton::DpadRight, false);
    harness.AdvanceSeconds(0.1f);
    EXPECT_FALSE(stick->touchMode);
}

// Start opens the level menu and stops the clock; A on its focused button, Start again and B
// resume; its home button leaves with the clock running.
TEST_F(GamepadPlay, StartPausesTheLevelAndTheMenuAnswersAAndB) {
    StartGame();
    Model().SetCurrentWorld(LevelsWorlds::simple);
    Model().SetCurrentLevel(1);
    Load(GameLevelScene::Name);
    harness.AdvanceSeconds(0.5f);
    Tap(PadButton::Start);
    PauseDialog* pause = GameUIHandle::instance(harness.scene())->PauseDialog();
    ASSERT_TRUE(pause->IsOpen());
    EXPECT_EQ(harness.engine().time().TimeScale(), 0);
    EXPECT_EQ(FocusedName(), "Resume") << "the menu's default button has the focus";
    Tap(PadButton::DpadDown);
    EXPECT_EQ(FocusedName(), "Restart");
    Tap(PadButton::DpadUp);
    Tap(PadButton::A);
    EXPECT_FALSE(pause->IsOpen());
    EXPECT_EQ(harness.engine().time().TimeScale(), 1);
    EXPECT_EQ(Active(), GameLevelScene::Name);

    Tap(PadButton::Start);
    ASSERT_TRUE(pause->IsOpen());
    Tap(PadButton::Start);
    EXPECT_FALSE(pause->IsOpen()) << "Start again resumes";
    EXPECT_EQ(harness.engine().time().TimeScale(), 1);

    Tap(PadButton::Start);
    ASSERT_TRUE(pause->IsOpen());
    Tap(PadButton::B);
    EXPECT_FALSE(pause->IsOpen()) << "B closes the menu";
    EXPECT_EQ(harness.engine().time().TimeScale(), 1);
    EXPECT_EQ(Active(), GameLevelScene::Name) << "and does not leave the level with it";

    Tap(PadButton::Start);
    Tap(PadButton::DpadDown);
    Tap(PadButton::DpadDown);
    EXPECT_EQ(FocusedName(), "Home");
    Tap(PadButton::A);
    harness.AdvanceSeconds(1);
    EXPECT_EQ(Active(), "LevelsScene");
    EXPECT_EQ(harness.engine().time().TimeScale(), 1) << "the clock runs after leaving from the menu";
}

// The lobby walked with the d-pad: the focus starts on the control in the middle, moves to the
// nearest one in each direction, A opens, B goes back and asks before quitting.
TEST_F(GamepadPlay, TheLobbyIsWalkedWithTheDpadAndAB) {
    StartGame();
    Load(GameApplication::FirstScene);
    EXPECT_EQ(FocusedName(), "<none>") << "no focus frame before the controller is used";
    Tap(PadButton::DpadDown);
    EXPECT_EQ(FocusedName(), "Worlds") << "from Play, the one below";
    Tap(PadButton::DpadLeft);
    EXPECT_EQ(FocusedName(), "Levels");
    Tap(PadButton::DpadRight);
    Tap(PadButton::DpadRight);
    EXPECT_EQ(FocusedName(), "Garage");
    Tap(PadButton::DpadLeft);
    Tap(PadButton::A);
    harness.AdvanceSeconds(0.5f);
    ASSERT_EQ(Active(), "WorldsScene");
    Tap(PadButton::B);
    harness.AdvanceSeconds(0.5f);
    ASSERT_EQ(Active(), GameApplication::FirstScene) << "B goes back";

    Tap(PadButton::B);
    ConstructorDialogBase* quit = ConstructorDialogBase::TopOpen(harness.scene());
    ASSERT_NE(quit, nullptr) << "B in the lobby asks whether to quit";
    EXPECT_EQ(FocusedName(), "Yes") << "its default button has the focus";
    Tap(PadButton::DpadRight);
    EXPECT_EQ(FocusedName(), "No");
    EXPECT_FALSE(harness.engine().QuitRequested());
    Tap(PadButton::A);
    EXPECT_FALSE(quit->IsOpen());
    EXPECT_FALSE(harness.engine().QuitRequested()) << "No keeps the game open";
}

// The settings dialog lists the keys of every action as the player bound them.
TEST_F(GamepadPlay, TheSettingsListTheKeyBindings) {
    std::ofstream(std::filesystem::path(dir.Path()) / KeyBindings::FileName)
        << R"({"DriveLeft": ["A", "Left"]})";
    StartGame();
    EXPECT_EQ(harness.input().MapKey(KeyOf('a')), Key::Left) << "the game reads the bound key";
    Load(GameApplication::FirstScene);
    GameObject* row = harness.scene().Find("KeysDriveLeft");
    ASSERT_NE(row, nullptr);
    const auto label = [&](const char* name) {
        Transform* t = row->transform().Find(name);
        const Text* text = t ? t->gameObject().GetComponentInChildren<Text>(true) : nullptr;
        return text ? text->text : "<none>";
    };
    EXPECT_EQ(label("Action"), "Drive left");
    EXPECT_EQ(label("Bound"), "A, Left");
    ASSERT_NE(harness.scene().Find("KeysPause"), nullptr);
}

}  // namespace
}  // namespace lh
