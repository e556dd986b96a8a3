/*
 * Tests the joystick, the craft it steers, the craft's engines, a turning stone, a block's start
 * velocity, the level's gravity and the bomb, in small scenes without prefabs. Joystick and craft
 * are tested apart and meet only in the events of EventManager: the joystick tests feed input and
 * record the events, the craft tests raise the same events by hand and read velocities.
 * Subscriptions outlive a scene, so both rigs clear the bus when they are built and when they go.
 * Each rig runs one frame before its test acts.
 */
#include <gtest/gtest.h>

#include <any>
#include <cmath>
#include <functional>
#include <vector>

#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/TestHarness.h"
#include "game/base/EventManager.h"
#include "game/base/EventNames.h"
#include "game/level/play/Bomb.h"
#include "game/level/play/LevelGravity.h"
#include "game/level/play/SpaceControll.h"
#include "game/level/play/SpaceEngine.h"
#include "game/level/play/SpaceStone.h"
#include "game/level/play/SpaceTruck.h"
#include "game/level/play/sBlockImpulse.h"

using namespace lh;

namespace {

// The joystick's bus events with the frame each came in.
struct SpaceEvents {
    // Must be set before the first start or stop event, since the handlers read the frame number
    // through it.
    TestHarness* harness = nullptr;
    std::vector<int> starts, stops;
    std::vector<Vec2> updates;
    void OnStart(const std::any&) { starts.push_back(harness->FrameNumber()); }
    void OnStop(const std::any&) { stops.push_back(harness->FrameNumber()); }
    // The payload has to be exactly a Vec2; any_cast throws on any other type.
    void OnUpdate(const std::any& v) { updates.push_back(std::any_cast<Vec2>(v)); }
    // The bus keeps `this`, so the log must not move, and the bus must be cleared before the log
    // is destroyed.
    void Subscribe() {
        EventManager::Subscribe(EventNames::eOnSpaceControllStart, {this, &SpaceEvents::OnStart});
        EventManager::Subscribe(EventNames::eOnSpaceControllStop, {this, &SpaceEvents::OnStop});
        EventManager::Subscribe(EventNames::eOnSpaceControllUpdate, {this, &SpaceEvents::OnUpdate});
    }
};

// A camera over the origin and the joystick's knob, a scene object at rest at (10, -6).
struct JoystickScene {
    // Away from the origin, so a world position mistaken for an offset from rest shows up as a
    // wrong number.
    static constexpr Vec2 Rest{10, -6};

    JoystickScene() {
        // Drops handlers an earlier scene may have left. It has to come first: clearing after the
        // subscriptions made further down would cut off this scene's own log.
        EventManager::Clear();
        GameObject* cam = harness.scene().CreateGameObject("Main Camera");
        cam->SetTag("MainCamera");
        cam->transform().SetPosition({0, 0, -10});
        camera = cam->AddComponent<Camera>();
        camera->orthographicSize = 7.5f;
        GameObject* knob = harness.scene().CreateGameObject("Knob");
        knob->transform().SetPosition({Rest, 0});
        stick = knob->AddComponent<SpaceControll>();
        arrows = harness.scene().CreateGameObject("Arrows", &knob->transform());
        arrows->SetActive(false);
        stick->arrowsView = arrows;
        events.harness = &harness;
        events.Subscribe();
        harness.Advance();
    }
    // The destructor's body runs before the members are destroyed, so no handler points at the log
    // once it is gone.
    ~JoystickScene() { EventManager::Clear(); }

    // The tests think in world units while input is fed in screen pixels.
    Vec2 Screen(Vec2 world) const { return camera->WorldToScreen({world, 0}); }
    // One frame with the mouse fed first.
    void Frame(const std::function<void(Input&)>& feed) {
        // The feed is queued under the current frame number and runs inside Advance, so the
        // joystick sees the input in that same frame. The callers' lambdas may capture by
        // reference because the frame is over before this method returns.
        harness.At(harness.FrameNumber(), [this, feed] { feed(harness.input()); });
        harness.Advance();
    }
    // The mouse pressed at the rest position plus `at`, then moved to `pull` from the grab point.
    void Grab(Vec2 at = {}) {
        // The move is fed before the button, so the press lands on the wanted point and not where
        // the mouse was last.
        Frame([&](Input& in) {
            in.FeedMouseMove(Screen(Rest + at));
            in.FeedMouseButton(0, true);
        });
    }
    // The target is absolute, so repeated pulls do not add up. `grabbedAt` must repeat the offset
    // given to Grab, because steering is measured from the grab point.
    void Pull(Vec2 pull, Vec2 grabbedAt = {}) {
        Frame([&](Input& in) { in.FeedMouseMove(Screen(Rest + grabbedAt + pull)); });
    }
    void Release() {
        Frame([](Input& in) { in.FeedMouseButton(0, false); });
    }
    // The controller's left stick tilted to `raw` (before its dead zone), held from this frame.
    void Stick(Vec2 raw) {
        Frame([raw](Input& in) { in.FeedPadStick(PadStick::Left, raw); });
    }
    void Frames(int n) { harness.Advance(n); }

    TestHarness harness;
    Camera* camera = nullptr;
    SpaceControll* stick = nullptr;
    GameObject* arrows = nullptr;
    SpaceEvents events;
};

// The tolerance holds for each axis by itself, not for the distance between the points.
void ExpectNear(Vec2 a, Vec2 b, const char* what, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps) << what;
    EXPECT_NEAR(a.y, b.y, eps) << what;
}

}  // namespace

// Pulls of 0.05 and 0.09 fall in the dead zone and steer by zero. Beyond it the pull counts in
// full, with the dead zone not subtracted: 0.5 steers 0.5. A pull that is too long is scaled as a
// whole and keeps its direction: (-3, 4) has length 5 and becomes (-0.6, 0.8).
TEST(SpaceControll, SteersWithZeroInsideTheDeadZoneTheOffsetWithinReachAndOneUnitBeyond) {
    const struct {
        Vec2 pull;
        Vec2 steer;
    } cases[] = {{{0.05f, 0}, {0, 0}},   {{0, -0.09f}, {0, 0}},
                 {{0.5f, 0}, {0.5f, 0}}, {{0.3f, -0.4f}, {0.3f, -0.4f}},
                 {{3, 0}, {1, 0}},       {{-3, 4}, {-0.6f, 0.8f}},
                 {{0, 1}, {0, 1}}};
    for (const auto& c : cases) {
        ExpectNear(SpaceControll::SteerOf(c.pull, 1), c.steer, "SteerOf");
        // The same through the knob: grabbed at its rest position and pulled by the mouse.
        JoystickScene s;
        s.Grab();
        s.Pull(c.pull);
        ExpectNear(s.stick->controlValue, c.steer, "control value");
        ASSERT_FALSE(s.events.updates.empty());
        ExpectNear(s.events.updates.back(), c.steer, "update event");
        // The knob follows the steering and not the pointer, so it stays at rest in the dead zone
        // and stops one unit away on a long pull.
        ExpectNear(s.stick->transform().Position().xy(), JoystickScene::Rest + c.steer, "knob");
    }
}

// The area is a square, not a circle: the corner (-1, 1) grabs although it is 1.41 units away,
// while (1.1, 0) is nearer and does not.
TEST(SpaceControll, OnlyAPressInsideTheGrabSquareGrabsTheKnob) {
    const struct {
        Vec2 at;
        bool grabs;
    } cases[] = {{{0, 0}, true},     {{0.9f, -0.9f}, true}, {{-1, 1}, true},
                 {{1.1f, 0}, false}, {{0, -1.2f}, false},   {{3, 3}, false}};
    for (const auto& c : cases) {
        JoystickScene s;
        s.Grab(c.at);
        EXPECT_EQ(s.stick->touchMode, c.grabs) << c.at.x << ", " << c.at.y;
        EXPECT_EQ(s.events.starts.size(), c.grabs ? 1u : 0u);
        EXPECT_EQ(s.arrows->ActiveSelf(), c.grabs);
        if (c.grabs) ExpectNear(s.stick->touchPosition, JoystickScene::Rest + c.at, "grab point");
    }
}

TEST(SpaceControll, AFingerGrabsTheKnobAndLiftingItLetsGo) {
    JoystickScene s;
    s.Frame([&](Input& in) {
        in.FeedTouch(0, s.Screen(JoystickScene::Rest + Vec2{0.2f, 0.2f}), TouchPhase::Began);
    });
    ASSERT_TRUE(s.stick->touchMode);
    EXPECT_TRUE(s.stick->byTouch);
    // The finger went down at (0.2, 0.2), so moving it to (0.2, 0.8) is a pull of (0, 0.6), not of
    // its whole offset from the knob's centre. The mouse is moved to the same point, so both
    // pointers agree.
    s.Frame([&](Input& in) {
        in.FeedTouch(0, s.Screen(JoystickScene::Rest + Vec2{0.2f, 0.8f}), TouchPhase::Moved);
        in.FeedMouseMove(s.Screen(JoystickScene::Rest + Vec2{0.2f, 0.8f}));
    });
    ExpectNear(s.stick->controlValue, {0, 0.6f}, "pulled by the finger");
    s.Frame([&](Input& in) {
        in.FeedTouch(0, s.Screen(JoystickScene::Rest + Vec2{0.2f, 0.8f}), TouchPhase::Ended);
    });
    s.Frames(2);
    EXPECT_FALSE(s.stick->touchMode);
    EXPECT_TRUE(s.stick->inDelayMode);
}

TEST(SpaceControll, AGrabWithinTheReleaseDelayGoesOnWithoutAStartOrAStop) {
    JoystickScene s;
    s.Grab();
    s.Pull({0.5f, 0});
    s.Release();
    EXPECT_FALSE(s.arrows->ActiveSelf());
    ExpectNear(s.stick->transform().Position().xy(), JoystickScene::Rest, "knob back at rest");
    EXPECT_TRUE(s.stick->inDelayMode);
    // 40 frames are 0.67 seconds of the one-second delay, so the stop is still pending when the
    // second grab comes. The 90 frames after the pull run past the old deadline and would reveal a
    // stop that had not been cancelled.
    s.Frames(40);
    s.Grab();
    s.Pull({0, 0.5f});
    s.Frames(90);
    EXPECT_EQ(s.events.starts.size(), 1u);
    EXPECT_TRUE(s.events.stops.empty());
    EXPECT_FALSE(s.stick->inDelayMode);
}

TEST(SpaceControll, ASecondOfReleaseRaisesOneStop) {
    JoystickScene s;
    s.Grab();
    s.Pull({0.5f, 0});
    s.Release();
    const int releasedAt = s.harness.FrameNumber();
    // 58 frames are 0.97 seconds, just short of the delay, and five more make 1.05. These counts
    // fit a delay of about one second, so another default for delayStopTime would need other
    // counts here.
    s.Frames(58);
    EXPECT_TRUE(s.events.stops.empty());
    s.Frames(5);
    ASSERT_EQ(s.events.stops.size(), 1u);
    EXPECT_NEAR((s.events.stops[0] - releasedAt) / 60.0f, s.stick->delayStopTime, 2.5f / 60);
    s.Frames(120);
    EXPECT_EQ(s.events.stops.size(), 1u);
}

TEST(SpaceControll, AQuickGrabAndReleaseRestartsTheDelayInsteadOfRunningTwo) {
    JoystickScene s;
    s.Grab();
    s.Release();
    // The second release comes about 32 frames after the first. A first delay still running would
    // raise its stop some 28 frames after the second release, and the 150 frames below are long
    // enough to show both.
    s.Frames(30);
    s.Grab();
    s.Release();
    const int secondReleaseAt = s.harness.FrameNumber();
    s.Frames(150);
    ASSERT_EQ(s.events.stops.size(), 1u);
    EXPECT_NEAR((s.events.stops[0] - secondReleaseAt) / 60.0f, 1.0f, 2.5f / 60);
}

TEST(SpaceControll, StrokesAndHintPanelsLockItAndTheEndOfTheLevelRecentresAndLocksIt) {
    const struct {
        std::string_view lock, unlock;
    } pairs[] = {{EventNames::eOnStartDraw, EventNames::eOnstopDraw},
                 {EventNames::eOnHelpEnabled, EventNames::eOnHelpDisabled}};
    for (const auto& p : pairs) {
        JoystickScene s;
        EventManager::SetEvent(p.lock);
        // This press meets the lock and must be lost. The button then goes up, so that the grab
        // after the unlock is a fresh press.
        s.Grab();
        EXPECT_FALSE(s.stick->touchMode) << p.lock;
        s.Release();
        EventManager::SetEvent(p.unlock);
        s.Grab();
        EXPECT_TRUE(s.stick->touchMode) << p.unlock;
    }
    JoystickScene s;
    s.Grab();
    s.Pull({0.6f, 0});
    // The checks follow with no frame in between, so the event's handler itself has to zero the
    // steering and put the knob back.
    EventManager::SetEvent(EventNames::eEndTheGame);
    EXPECT_TRUE(s.stick->lockInput);
    ExpectNear(s.stick->controlValue, {}, "no steering after the end");
    ExpectNear(s.stick->transform().Position().xy(), JoystickScene::Rest, "knob re-centred");
    EXPECT_FALSE(s.arrows->ActiveSelf());
    // Counted after the end event, so an update sent by the end itself is allowed. The mouse
    // button is still down, and a further pull must add none.
    const size_t updates = s.events.updates.size();
    s.Pull({0.6f, 0.3f});
    EXPECT_EQ(s.events.updates.size(), updates);
}

// The left stick pushed by a player (raw tilt, before the controller's dead zone of 0.2) and
// what the knob steers with: the dead-zoned push times the reach, through the same steering
// as a finger's pull. The d-pad is a full-length push.
TEST(SpaceControll, TheLeftStickOrTheDpadGrabsTheKnobAndSteersWithItsPushTimesTheReach) {
    // The controller's dead zone is taken off and the rest stretched: a tilt of 0.6 gives (0.6 -
    // 0.2) / 0.8 = 0.5, and a reach of 2 makes that 1. A tilt of 0.25 gives 0.0625, which grabs
    // the knob but stays within the knob's own dead zone and steers by zero. Up and right together
    // are brought to length one, 0.7071 each. In the last case the d-pad wins over the stick.
    const struct {
        Vec2 raw;
        std::vector<PadButton> dpad;
        float reach;
        Vec2 steer;
    } cases[] = {{{0.6f, 0}, {}, 1, {0.5f, 0}},
                 {{0, -1}, {}, 1, {0, -1}},
                 {{-0.6f, 0.8f}, {}, 1, {-0.6f, 0.8f}},
                 {{0.6f, 0}, {}, 2, {1, 0}},
                 {{0.25f, 0}, {}, 1, {0, 0}},
                 {{}, {PadButton::DpadLeft}, 1, {-1, 0}},
                 {{}, {PadButton::DpadUp, PadButton::DpadRight}, 1, {0.7071f, 0.7071f}},
                 {{0.6f, 0}, {PadButton::DpadDown}, 1, {0, -1}}};
    for (const auto& c : cases) {
        JoystickScene s;
        s.stick->maxButtonShift = c.reach;
        s.Frame([&](Input& in) {
            in.FeedPadStick(PadStick::Left, c.raw);
            for (PadButton b : c.dpad) in.FeedPadButton(b, true);
        });
        ASSERT_TRUE(s.stick->touchMode) << c.raw.x << ", " << c.raw.y;
        EXPECT_TRUE(s.stick->byPad);
        EXPECT_EQ(s.events.starts.size(), 1u);
        EXPECT_TRUE(s.arrows->ActiveSelf());
        // The grab is checked in the very frame of the push, the steering three frames later.
        s.Frames(3);
        ExpectNear(s.stick->controlValue, c.steer, "control value");
        ASSERT_FALSE(s.events.updates.empty());
        ExpectNear(s.events.updates.back(), c.steer, "update event");
        ExpectNear(s.stick->transform().Position().xy(), JoystickScene::Rest + c.steer, "knob");
    }
}

TEST(SpaceControll, TheStickBackAtZeroLetsGoAndASecondLaterRaisesOneStop) {
    JoystickScene s;
    s.Stick({0.9f, 0.1f});
    s.Frames(30);
    s.Stick({0.1f, 0.05f});  // inside the controller's dead zone: let go
    const int releasedAt = s.harness.FrameNumber();
    EXPECT_FALSE(s.stick->touchMode);
    EXPECT_FALSE(s.arrows->ActiveSelf());
    ExpectNear(s.stick->controlValue, {}, "no steering once let go");
    ExpectNear(s.stick->transform().Position().xy(), JoystickScene::Rest, "knob back at rest");
    ASSERT_FALSE(s.events.updates.empty());
    // Letting go sends a closing zero, so a listener that keeps the last vector is not left
    // steering.
    ExpectNear(s.events.updates.back(), {}, "the last update is zero");
    s.Frames(58);
    EXPECT_TRUE(s.events.stops.empty());
    s.Frames(5);
    ASSERT_EQ(s.events.stops.size(), 1u);
    EXPECT_NEAR((s.events.stops[0] - releasedAt) / 60.0f, s.stick->delayStopTime, 2.5f / 60);
    s.Frames(120);
    EXPECT_EQ(s.events.stops.size(), 1u);
    EXPECT_EQ(s.events.starts.size(), 1u);
}

TEST(SpaceControll, AStickPushedAgainWithinTheReleaseDelayGoesOnWithoutAStartOrAStop) {
    JoystickScene s;
    s.Stick({0, 1});
    s.Frames(20);
    s.Stick({});
    // Half a second, within the delay. The 90 frames after the new push run past the first
    // deadline, so a stop left pending would show.
    s.Frames(30);
    s.Stick({-1, 0});
    s.Frames(90);
    EXPECT_EQ(s.events.starts.size(), 1u);
    EXPECT_TRUE(s.events.stops.empty());
    ExpectNear(s.stick->controlValue, {-1, 0}, "steers the new way");
}

// Whatever holds the knob keeps it until it lets go: the mouse pressed on the knob while the
// stick holds it, or the stick pushed while the mouse holds it, changes nothing.
TEST(SpaceControll, TheMouseAndThePadDoNotTakeTheKnobFromEachOther) {
    {
        JoystickScene s;
        s.Stick({0.6f, 0});
        // The press lands inside the grab square and would take a free knob, so it is the pad's
        // hold that keeps the mouse out.
        s.Grab({0.5f, 0.5f});
        s.Pull({0, 0.8f}, {0.5f, 0.5f});
        EXPECT_TRUE(s.stick->byPad);
        ExpectNear(s.stick->controlValue, {0.5f, 0}, "the stick steers on");
        s.Release();
        EXPECT_TRUE(s.stick->touchMode) << "the mouse let go of nothing";
        s.Stick({});
        EXPECT_FALSE(s.stick->touchMode);
        EXPECT_EQ(s.events.starts.size(), 1u);
    }
    {
        JoystickScene s;
        s.Grab();
        s.Pull({0, 0.4f});
        // The tilt stays held from here on without being fed again, which is how the pad can take
        // the knob in the frame after the mouse lets go.
        s.Stick({-1, 0});
        s.Frames(3);
        EXPECT_FALSE(s.stick->byPad);
        ExpectNear(s.stick->controlValue, {0, 0.4f}, "the mouse steers on");
        s.Release();
        EXPECT_FALSE(s.stick->touchMode) << "the mouse lets go";
        EXPECT_TRUE(s.stick->inDelayMode);
        s.Frames(1);
        EXPECT_TRUE(s.stick->byPad) << "then the stick still pushed takes the free knob";
        EXPECT_EQ(s.events.starts.size(), 1u) << "within the delay: no second start";
        s.Frames(2);
        ExpectNear(s.stick->controlValue, {-1, 0}, "and steers");
    }
}

TEST(SpaceControll, AStrokeLocksItForThePadAndTheEndOfTheLevelStopsThePad) {
    JoystickScene s;
    EventManager::SetEvent(EventNames::eOnStartDraw);
    // Pushed during the stroke and held through its end, so the grab further down happens without
    // a new push.
    s.Stick({0.8f, 0});
    s.Frames(3);
    EXPECT_FALSE(s.stick->touchMode) << "no grab while a stroke is drawn";
    EXPECT_TRUE(s.events.updates.empty());
    EventManager::SetEvent(EventNames::eOnstopDraw);
    s.Frames(1);
    EXPECT_TRUE(s.stick->byPad) << "the stick held grabs once the stroke is done";
    s.Frames(2);
    EventManager::SetEvent(EventNames::eEndTheGame);
    // Counted after the end event, so only updates caused by the new push below would change it.
    const size_t updates = s.events.updates.size();
    s.Stick({0, 1});
    s.Frames(3);
    ExpectNear(s.stick->controlValue, {}, "no steering after the end");
    ExpectNear(s.stick->transform().Position().xy(), JoystickScene::Rest, "knob re-centred");
    EXPECT_EQ(s.events.updates.size(), updates);
}

namespace {

// A craft: a floating body with the SpaceTruck on a child (as on the truck riding the vehicle),
// a wheel hanging on it, and two engines with their flames.
struct CraftScene {
    // The frame time is a parameter so that a test can run the same craft at several frame rates.
    explicit CraftScene(float frameTime = 1.0f / 60.0f) : harness(frameTime) {
        EventManager::Clear();
        Scene& scene = harness.scene();
        // Without gravity, the speed the tests read comes from the craft's own pushes and brakes.
        scene.System<PhysicsWorld>().SetGravity({0, 0});
        GameObject* hull = scene.CreateGameObject("Hull");
        body = hull->AddComponent<Rigidbody2D>();
        body->SetMass(0.5f);
        hull->AddComponent<BoxCollider2D>();
        GameObject* wheel = scene.CreateGameObject("Wheel", &hull->transform());
        wheel->transform().SetLocalPosition({0, -1, 0});
        // The wheel has a body of its own, so pushing or braking the hull alone would leave it
        // behind.
        wheelBody = wheel->AddComponent<Rigidbody2D>();
        wheel->AddComponent<CircleCollider2D>();
        GameObject* truck = scene.CreateGameObject("Truck", &hull->transform());
        // The truck object has no body; the craft has to find the hull's, which the first craft
        // test checks through `rb`.
        craft = truck->AddComponent<SpaceTruck>();
        for (float x : {-1.0f, 1.0f}) {
            GameObject* e = scene.CreateGameObject("Engine", &truck->transform());
            e->transform().SetLocalPosition({x, 0, 0});
            auto* engine = e->AddComponent<SpaceEngine>();
            engine->engineTarget = scene.CreateGameObject("Aim", &e->transform());
            GameObject* fire = scene.CreateGameObject("Fire", &e->transform());
            fire->SetActive(false);
            engine->fire = fire;
            engines.push_back(engine);
            craft->engines.emplace_back(engine);
        }
        harness.Advance();
    }
    ~CraftScene() { EventManager::Clear(); }
    // Both flames have to burn; one alone counts as not firing.
    bool Firing() const { return engines[0]->fire->ActiveSelf() && engines[1]->fire->ActiveSelf(); }

    TestHarness harness;
    Rigidbody2D* body = nullptr;
    Rigidbody2D* wheelBody = nullptr;
    SpaceTruck* craft = nullptr;
    std::vector<SpaceEngine*> engines;
};

}  // namespace

TEST(SpaceTruck, TheSteeringVectorPushesTheCraftTurnsItsEnginesAndLightsThemOnlyForAFirmPush) {
    // A push of 0.15 still moves the craft and turns its engines but lights no flame; 0.5 does.
    // The threshold lies somewhere between them.
    const struct {
        Vec2 steer;
        bool fires;
    } cases[] = {{{0.15f, 0}, false}, {{0, 0.5f}, true}, {{-1, 0}, true}};
    for (const auto& c : cases) {
        CraftScene s;
        EXPECT_EQ(s.craft->rb.Get(), s.body);
        EventManager::SetEvent(EventNames::eOnSpaceControllStart);
        for (int i = 0; i < 30; ++i) {
            EventManager::SetEvent(EventNames::eOnSpaceControllUpdate, c.steer);
            s.harness.Advance();
        }
        EXPECT_EQ(s.Firing(), c.fires) << c.steer.x << ", " << c.steer.y;
        const Vec2 v = s.body->Velocity();
        EXPECT_GT(Vec2::Dot(v, c.steer), 0) << "pushed along the vector";
        // This is the cross product of velocity and steering, which is zero when the two are
        // parallel. Together with the positive dot product it means the craft moves along the
        // vector and not backwards.
        EXPECT_NEAR(v.x * c.steer.y - v.y * c.steer.x, 0, 0.05f) << "and not across it";
        // Each engine's up axis points along the vector.
        for (SpaceEngine* e : s.engines)
            ExpectNear(e->transform().TransformDirection({0, 1}), c.steer.Normalized(), "engine");
    }
}

TEST(SpaceTruck, TheCraftSpeedsUpAlikeAtAnyFrameRate) {
    float speeds[3] = {};
    const float frameTimes[] = {1.0f / 60, 1.0f / 30, 1.0f / 144};
    for (int i = 0; i < 3; ++i) {
        CraftScene s(frameTimes[i]);
        EventManager::SetEvent(EventNames::eOnSpaceControllStart);
        // One update goes out per frame, so a second holds 30, 60 or 144 of them. A push counted
        // per event instead of per unit of time would give widely different speeds.
        for (float t = 0; t < 1; t += frameTimes[i]) {
            EventManager::SetEvent(EventNames::eOnSpaceControllUpdate, Vec2{1, 0});
            s.harness.Advance();
        }
        speeds[i] = s.body->Velocity().x;
    }
    // Keeps the two checks below from passing with a craft that does not move at all, where all
    // the speeds and the tolerance would be 0.
    EXPECT_GT(speeds[0], 0.5f);
    EXPECT_NEAR(speeds[1], speeds[0], 0.05f * speeds[0]) << "30 frames a second";
    EXPECT_NEAR(speeds[2], speeds[0], 0.05f * speeds[0]) << "144 frames a second";
}

TEST(SpaceTruck, AfterTheStopTheCraftBrakesToRestWithinASecond) {
    CraftScene s;
    s.body->SetVelocity({3, 1});
    s.wheelBody->SetVelocity({3, 1});
    // The stop alone starts the brake; no start event has to come before it.
    EventManager::SetEvent(EventNames::eOnSpaceControllStop);
    s.harness.AdvanceSeconds(0.5f);
    EXPECT_TRUE(s.craft->Braking());
    // (3, 1) has the length sqrt(10) = 3.16, and a brake that falls evenly to zero over one second
    // leaves 1.58 after half of it.
    EXPECT_NEAR(s.body->Velocity().Length(), 0.5f * std::sqrt(10.0f), 0.3f) << "half way, half the speed";
    // 1.02 seconds in all, just past the end of the brake. The wheel has to be at rest too,
    // although it is a separate body.
    s.harness.AdvanceSeconds(0.52f);
    EXPECT_FALSE(s.craft->Braking());
    EXPECT_LT(s.body->Velocity().Length(), 1e-3f);
    EXPECT_LT(s.wheelBody->Velocity().Length(), 1e-3f);
    EXPECT_FALSE(s.engines[0]->fire->ActiveSelf());
}

TEST(SpaceTruck, ANewGrabStopsTheBrake) {
    CraftScene s;
    s.body->SetVelocity({2, 0});
    EventManager::SetEvent(EventNames::eOnSpaceControllStop);
    s.harness.AdvanceSeconds(0.25f);
    // The start must end the brake at once, with no frame in between. No update follows, so
    // nothing pushes the craft either, and it has to keep the speed it had at the grab.
    EventManager::SetEvent(EventNames::eOnSpaceControllStart);
    EXPECT_FALSE(s.craft->Braking());
    const float speed = s.body->Velocity().x;
    s.harness.AdvanceSeconds(0.5f);
    EXPECT_NEAR(s.body->Velocity().x, speed, 1e-3f);
}

TEST(SpaceTruck, APushOfAMoveButtonIsOneStepOfItsImpulseSharedOverTheCraft) {
    CraftScene s;
    s.craft->TruckMove(DurectionTruck::up);
    s.harness.Advance(3);
    const float dt = s.harness.engine().time().FixedDeltaTime();
    // The push acts like a force for one physics step, so the momentum gained by hull and wheel
    // together is impulse * dt. Equal speeds mean it is shared by mass: with a hull of 0.5 and a
    // wheel of m, both reach impulse * dt / (0.5 + m).
    const float momentum =
        s.body->Velocity().y * s.body->Mass() + s.wheelBody->Velocity().y * s.wheelBody->Mass();
    EXPECT_NEAR(momentum, s.craft->impulse * dt, 0.02f);
    EXPECT_NEAR(s.body->Velocity().y, s.wheelBody->Velocity().y, 1e-3f) << "both parts alike";
    EXPECT_NEAR(s.body->Velocity().x, 0, 1e-4f);
}

TEST(SpaceEngine, TurnsItsUpAxisTowardsTheDirectionAndIgnoresAZeroOne) {
    TestHarness harness;
    GameObject* go = harness.scene().CreateGameObject("Engine");
    auto* engine = go->AddComponent<SpaceEngine>();
    engine->engineTarget = harness.scene().CreateGameObject("Aim", &go->transform());
    // The cases share one engine and depend on their order: the zero direction expects 90 because
    // the case before it left the engine there. Angles grow counter-clockwise from up, so a
    // direction to the right is -90.
    const struct {
        Vec2 dir;
        float degrees;
    } cases[] = {{{1, 0}, -90}, {{0, 1}, 0}, {{-2, 0}, 90}, {{0, 0}, 90}, {{1, 1}, -45}};
    for (const auto& c : cases) {
        engine->SetDirection(c.dir);
        EXPECT_NEAR(go->transform().Rotation(), c.degrees, 1e-3f) << c.dir.x << ", " << c.dir.y;
    }
}

TEST(SpaceStone, TurnsOneDegreeCounterClockwiseEveryFrame) {
    TestHarness harness;
    auto* stone = harness.scene().CreateGameObject("Stone")->AddComponent<SpaceStone>();
    // The angle after the first frame is the base, so it does not matter whether the stone already
    // turns in the frame it starts in. The step is per frame, not per second: 30 frames make 30
    // degrees.
    harness.Advance(1);
    const float first = stone->transform().Rotation();
    harness.Advance(30);
    EXPECT_NEAR(stone->transform().Rotation() - first, 30, 1e-3f);
}

TEST(sBlockImpulse, TheBlockStartsWithItsVelocity) {
    TestHarness harness;
    harness.scene().System<PhysicsWorld>().SetGravity({0, 0});
    GameObject* go = harness.scene().CreateGameObject("Block");
    auto* body = go->AddComponent<Rigidbody2D>();
    go->AddComponent<BoxCollider2D>();
    // Assigned after AddComponent has returned, so the value has to be picked up in the first
    // frame and not on adding. The third component, 7, has no place in a 2D velocity and is
    // dropped.
    go->AddComponent<sBlockImpulse>()->startVelocity = {1.5f, -0.5f, 7};
    harness.Advance();
    ExpectNear(body->Velocity(), {1.5f, -0.5f}, "start velocity");
}

TEST(LevelGravity, SetsTheScenesGravity) {
    TestHarness harness;
    // As a prefab builds it: the field is set before the component wakes.
    harness.scene().BeginBatch();
    GameObject* go = harness.scene().CreateGameObject("Sky");
    go->AddComponent<LevelGravity>()->gravity = {0, -2.5f};
    // Gravity is read right after the batch closes, with no frame run, so it has to be in force as
    // soon as the component wakes.
    harness.scene().EndBatch();
    ExpectNear(harness.scene().System<PhysicsWorld>().Gravity(), {0, -2.5f}, "gravity");
}

namespace {

// A bomb at the origin (its own kinematic body, circle and picture, five kinematic pieces, a
// burst effect) in a world without gravity, and a box to bring near it.
struct BombScene {
    BombScene() {
        Scene& scene = harness.scene();
        scene.System<PhysicsWorld>().SetGravity({0, 0});
        GameObject* go = scene.CreateGameObject("Bomb");
        // The type is given in the definition, so bomb and pieces are kinematic from the moment
        // their bodies exist.
        Rigidbody2DDef kinematic;
        kinematic.bodyType = RigidbodyType2D::Kinematic;
        go->AddComponent<Rigidbody2D>(kinematic);
        go->AddComponent<CircleCollider2D>()->SetRadius(0.4f);
        sprite = go->AddComponent<SpriteRenderer>();
        // The outline gets a colour to lose: the burst test expects its alpha to drop to 0 along
        // with the sprite's own.
        sprite->outlineColor = Color::White();
        bomb = go->AddComponent<Bomb>();
        for (int i = 0; i < Bomb::PieceCount; ++i) {
            GameObject* p = scene.CreateGameObject("Piece", &go->transform());
            Rigidbody2DDef def = kinematic;
            def.gravityScale = 0;
            pieces.push_back(p->AddComponent<Rigidbody2D>(def));
            pieces.back()->SetMass(1);
            BoxCollider2DDef small;
            small.size = {0.2f, 0.2f};
            p->AddComponent<BoxCollider2D>(small);
        }
        burst = scene.CreateGameObject("Burst", &go->transform());
        burst->SetActive(false);
        bomb->ps = burst;
        GameObject* b = scene.CreateGameObject("Box");
        // Three units away, which is too far to set the bomb off; the tests bring the box closer
        // themselves.
        b->transform().SetPosition({0, 3, 0});
        box = b->AddComponent<Rigidbody2D>();
        b->AddComponent<BoxCollider2D>();
        harness.Advance();
    }
    TestHarness harness;
    Bomb* bomb = nullptr;
    SpriteRenderer* sprite = nullptr;
    GameObject* burst = nullptr;
    std::vector<Rigidbody2D*> pieces;
    Rigidbody2D* box = nullptr;
};

}  // namespace

TEST(Bomb, BurstsItsFivePiecesUpRightLeftAndUpwardsDiagonallyAndStopsThemHalfASecondLater) {
    BombScene s;
    // The bomb's hierarchy holds six bodies: its own and those of the five pieces.
    ASSERT_EQ(s.bomb->bombPeaces.size(), 6u);
    s.harness.Advance(10);
    EXPECT_FALSE(s.bomb->Burst()) << "nothing near yet";
    s.box->gameObject().transform().SetPosition({0.9f, 0, 0});
    s.harness.Advance();
    ASSERT_TRUE(s.bomb->Burst());
    EXPECT_FALSE(s.bomb->bombCollider->Enabled());
    EXPECT_EQ(s.sprite->color.a, 0);
    EXPECT_EQ(s.sprite->outlineColor.a, 0);
    EXPECT_TRUE(s.burst->ActiveSelf());
    s.harness.Advance();
    // In the order the pieces were created, so each piece has its own fixed direction.
    const Vec2 directions[] = {{0, 1}, {1, 0}, {-1, 0}, {1, 1}, {-1, 1}};
    for (int i = 0; i < Bomb::PieceCount; ++i) {
        const Rigidbody2D* p = s.pieces[i];
        EXPECT_EQ(p->transform().Parent(), nullptr) << "piece " << i + 1 << " detached";
        const Vec2 v = p->Velocity();
        // A dot product above 0.9 allows about 26 degrees of error. The directions are at least 45
        // degrees apart, so a piece flying a neighbour's way would fail.
        EXPECT_GT(Vec2::Dot(v.Normalized(), directions[i].Normalized()), 0.9f) << "piece " << i + 1;
    }
    // The extra 0.05 seconds carry the clock past the end of the flight. By then the pieces must
    // be kinematic again, at rest and without colliders.
    s.harness.AdvanceSeconds(Bomb::PieceFlightSeconds + 0.05f);
    for (const Rigidbody2D* p : s.pieces) {
        EXPECT_EQ(p->BodyType(), RigidbodyType2D::Kinematic);
        EXPECT_LT(p->Velocity().Length(), 1e-4f);
        EXPECT_FALSE(p->GetComponent<BoxCollider2D>()->Enabled());
        EXPECT_GT(p->Position().Length(), 1) << "they stay where they flew";
    }
    // A body that stays near does not throw the spent pieces again.
    std::vector<Vec2> at;
    for (const Rigidbody2D* p : s.pieces) at.push_back(p->Position());
    s.harness.Advance(30);
    for (int i = 0; i < Bomb::PieceCount; ++i) ExpectNear(s.pieces[i]->Position(), at[i], "spent piece");
}

TEST(Bomb, OnlyAMovingBodyNearItSetsItOff) {
    BombScene s;
    s.box->SetBodyType(RigidbodyType2D::Kinematic);
    s.box->gameObject().transform().SetPosition({0.8f, 0, 0});
    s.harness.Advance(5);
    EXPECT_FALSE(s.bomb->Burst()) << "a frozen or kinematic body";
    // The box is not moved here; turning dynamic where it stands is enough. What counts is the
    // type of the body, not its speed.
    s.box->SetBodyType(RigidbodyType2D::Dynamic);
    s.harness.Advance(2);
    EXPECT_TRUE(s.bomb->Burst());
}
