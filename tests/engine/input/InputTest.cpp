/*
 * Feeds raw touches, keys, mouse and controller events into an Input and checks the state that
 * game code would read. BeginFrame opens each frame: it ages touch phases and clears what holds
 * for one frame, such as a key going down, while held keys and stick positions carry over. Events
 * are therefore fed after it and read before the next one. Further tests cover touches and a
 * controller cursor that stand in for the mouse, a scripted drag applied frame by frame, and the
 * remapping of keys.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"

using namespace lh;

TEST(InputTest, TouchPhasesAgeFrameByFrameWithStableFingerIds) {
    Input in;
    in.BeginFrame();
    in.FeedTouch(7, {10, 10}, TouchPhase::Began);
    // The move still counts for the distance: 12 - 10 gives a delta of (2, 0) although the phase
    // does not change.
    in.FeedTouch(7, {12, 10}, TouchPhase::Moved);  // still Began within its first frame
    ASSERT_EQ(in.TouchCount(), 1);
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(in.GetTouch(0).deltaPosition, Vec2(2, 0));

    in.BeginFrame();
    // A finger that sends nothing in a frame reads as Stationary and is not dropped.
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Stationary);
    in.FeedTouch(3, {50, 50}, TouchPhase::Began);
    in.FeedTouch(7, {20, 10}, TouchPhase::Moved);
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(in.GetTouch(1).fingerId, 3);

    in.BeginFrame();
    // An ended touch stays readable for the rest of its frame, so that readers can see the end;
    // the next BeginFrame removes it.
    in.FeedTouch(7, {20, 10}, TouchPhase::Ended);
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Ended);
    in.BeginFrame();
    ASSERT_EQ(in.TouchCount(), 1);
    // With finger 7 gone, finger 3 slides from index 1 to 0. An index is good for one frame at
    // most, and following a finger takes its id.
    EXPECT_EQ(in.GetTouch(0).fingerId, 3);
    in.FeedTouch(99, {0, 0}, TouchPhase::Moved);  // unknown finger: ignored
    EXPECT_EQ(in.TouchCount(), 1);
}

TEST(InputTest, PrimaryTouchDrivesTheMouseWhenAsked) {
    Input in;
    // The finger that went down first plays the mouse with button 0, and the later one is left out
    // of it.
    in.SetTouchDrivesMouse(true);
    in.BeginFrame();
    in.FeedTouch(1, {5, 6}, TouchPhase::Began);
    in.FeedTouch(2, {100, 100}, TouchPhase::Began);
    EXPECT_TRUE(in.GetMouseButtonDown(0));
    EXPECT_EQ(in.MousePosition(), Vec2(5, 6));
    in.BeginFrame();
    in.FeedTouch(2, {90, 90}, TouchPhase::Moved);
    EXPECT_EQ(in.MousePosition(), Vec2(5, 6)) << "a second finger does not move the mouse";
    // The last position arrives with the release, so the mouse moves to (7, 8) in the same frame
    // as the button goes up.
    in.FeedTouch(1, {7, 8}, TouchPhase::Ended);
    EXPECT_TRUE(in.GetMouseButtonUp(0));
    EXPECT_EQ(in.MousePosition(), Vec2(7, 8));
}

TEST(InputTest, KeysAndButtonsReportDownAndUpOncePerChange) {
    Input in;
    in.BeginFrame();
    in.FeedKey(Key::Left, true);
    in.FeedKey(Key::Left, true);  // key repeat
    EXPECT_TRUE(in.GetKeyDown(Key::Left));
    in.BeginFrame();
    // A repeat in a later frame is not a new press: the key reads as held, not as going down.
    in.FeedKey(Key::Left, true);
    EXPECT_FALSE(in.GetKeyDown(Key::Left));
    EXPECT_TRUE(in.GetKey(Key::Left));
    in.FeedKey(Key::Left, false);
    EXPECT_TRUE(in.GetKeyUp(Key::Left));
    EXPECT_FALSE(in.GetKey(Key::Left));
    // Letters name the same key in either case.
    EXPECT_EQ(KeyOf('R'), KeyOf('r'));
}

// Whether a frame had a key or a controller button go down or up: readers that act only on
// those skip the frames without.
struct ButtonChangeCase {
    const char* name;
    // Fed in the frame before, then in the frame asked about.
    void (*before)(Input&);
    void (*now)(Input&);
    bool changed;
};

class ButtonChanges : public testing::TestWithParam<ButtonChangeCase> {};

TEST_P(ButtonChanges, AreToldForTheFrameTheyHappenIn) {
    Input in;
    in.BeginFrame();
    // What happens here must be forgotten at the next BeginFrame; only the state it leaves behind,
    // such as a held key, may count.
    GetParam().before(in);
    in.BeginFrame();
    GetParam().now(in);
    EXPECT_EQ(in.KeysOrPadButtonsChanged(), GetParam().changed);
}

// What counts is a change of state, not an event: a repeat of a held key or the release of a key
// that was not down reads as no change.
INSTANTIATE_TEST_SUITE_P(
    Table, ButtonChanges,
    testing::Values(ButtonChangeCase{"Nothing", [](Input&) {}, [](Input&) {}, false},
                    ButtonChangeCase{"KeyDown", [](Input&) {}, [](Input& in) { in.FeedKey(Key::Left, true); },
                                     true},
                    ButtonChangeCase{"KeyHeldFromBefore", [](Input& in) { in.FeedKey(Key::Left, true); },
                                     [](Input& in) { in.FeedKey(Key::Left, true); }, false},
                    ButtonChangeCase{"KeyUp", [](Input& in) { in.FeedKey(Key::Left, true); },
                                     [](Input& in) { in.FeedKey(Key::Left, false); }, true},
                    ButtonChangeCase{"UpOfAKeyNotHeld", [](Input&) {},
                                     [](Input& in) { in.FeedKey(Key::Left, false); }, false},
                    ButtonChangeCase{"PadButtonDown", [](Input&) {},
                                     [](Input& in) { in.FeedPadButton(PadButton::A, true); }, true},
                    ButtonChangeCase{"PadButtonUp", [](Input& in) { in.FeedPadButton(PadButton::A, true); },
                                     [](Input& in) { in.FeedPadButton(PadButton::A, false); }, true},
                    ButtonChangeCase{"StickPushedPastHalfWay", [](Input&) {},
                                     [](Input& in) {
                                         // Far enough to press the direction button that goes with
                                         // the stick, so a push counts like a button going down.
                                         in.FeedPadStick(PadStick::Left, {0.8f, 0});
                                     },
                                     true},
                    ButtonChangeCase{"StickHeldOver",
                                     [](Input& in) {
                                         // The press happens in the frame before, so the same tilt
                                         // fed again changes nothing.
                                         in.FeedPadStick(PadStick::Left, {0.8f, 0});
                                     },
                                     [](Input& in) {
                                         in.FeedPadStick(PadStick::Left, {0.8f, 0});
                                     },
                                     false},
                    ButtonChangeCase{"MouseAndTouchOnly", [](Input&) {},
                                     [](Input& in) {
                                         // Pointer events of every kind tried here leave the
                                         // answer false, as it covers keys and controller buttons
                                         // alone.
                                         in.FeedMouseMove({5, 5});
                                         in.FeedMouseButton(0, true);
                                         in.FeedTouch(1, {5, 5}, TouchPhase::Began);
                                     },
                                     false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(InputTest, AKeyPressIsTakenOnceAndNextFrameNotAtAll) {
    Input in;
    in.FeedKey(Key::Escape, true);
    // Taking a press uses it up for later takers, so one Escape can't act twice in a frame.
    // GetKeyDown does not take part and still reports it.
    EXPECT_TRUE(in.TakeKeyDown(Key::Escape));
    EXPECT_FALSE(in.TakeKeyDown(Key::Escape));
    EXPECT_TRUE(in.GetKeyDown(Key::Escape));
    EXPECT_FALSE(in.TakeKeyDown(Key::Return));
    in.BeginFrame();
    // The key is still held, but its press belonged to the frame before.
    EXPECT_FALSE(in.TakeKeyDown(Key::Escape));
    // A press counts as new only after a release, so the key has to come up before it can be taken
    // again.
    in.FeedKey(Key::Escape, false);
    in.BeginFrame();
    in.FeedKey(Key::Escape, true);
    EXPECT_TRUE(in.TakeKeyDown(Key::Escape));
}

TEST(ScriptedInputTest, DragPressesMovesAndReleasesOneFrameApart) {
    ScriptedInput script;
    // The first point is pressed at frame 3, the other two follow at frames 4 and 5, and the
    // release comes one frame later. The returned frame is the start plus the number of points: 3
    // + 3 = 6.
    int up = script.Drag(3, {{0, 0}, {10, 0}, {20, 0}});
    EXPECT_EQ(up, 6);
    Input in;
    // The loop includes the release frame and opens no frame after it, so the button-up can still
    // be read below.
    for (int f = 0; f <= up; ++f) {
        in.BeginFrame();
        script.Apply(f, in);
        if (f == 3) {
            EXPECT_TRUE(in.GetMouseButtonDown(0));
        }
        if (f == 5) {
            EXPECT_EQ(in.MousePosition(), Vec2(20, 0));
        }
    }
    EXPECT_TRUE(in.GetMouseButtonUp(0));
    EXPECT_FALSE(in.GetMouseButton(0));
}

TEST(InputTest, TheLeftStickPressesItsDirectionsWithoutFlickerAtTheThreshold) {
    Input in;
    // The order of the steps is the test. A tilt of 0.45 does not press coming from rest and 0.55
    // does, yet once pressed the direction holds at 0.4 and lets go by 0.25. The gap between the
    // two levels keeps a stick that trembles around one value from pressing again and again.
    struct Step {
        float x;
        bool right;
    } steps[] = {{0.1f, false}, {0.45f, false}, {0.55f, true}, {0.4f, true},
                 {0.5f, true},  {0.25f, false}, {0.45f, false}};
    for (const Step& s : steps) {
        in.BeginFrame();
        in.FeedPadStick(PadStick::Left, {s.x, 0});
        EXPECT_EQ(in.GetPadButton(PadButton::StickRight), s.right) << "at " << s.x;
        EXPECT_FALSE(in.GetPadButton(PadButton::StickLeft));
    }
    // The tilt is about 0.18 long, small enough to be taken for a stick at rest.
    in.FeedPadStick(PadStick::Left, {0.15f, 0.1f});
    EXPECT_EQ(in.GetPadStick(PadStick::Left), Vec2{}) << "inside the dead zone the stick reads zero";
    in.FeedPadStick(PadStick::Left, {0, -1});
    EXPECT_NEAR(in.GetPadStick(PadStick::Left).y, -1, 1e-6) << "full tilt reads full";
    EXPECT_TRUE(in.GetPadButton(PadButton::StickDown));
}

TEST(InputTest, ThePadCursorMovesWithTheRightStickAndDrawsAsTheMouse) {
    Input in;
    // The cursor needs the size for its starting point in the middle and for the edges that stop
    // it.
    in.SetScreenSize({1920, 1080});
    in.BeginFrame();
    in.StepPadCursor(1.0f / 60);
    EXPECT_FALSE(in.PadCursorShown()) << "no controller used: no cursor";

    // Fed once and left alone: the stick keeps its tilt through the frames that follow. Thirty
    // steps of 1/60 s make half a second, so the cursor travels half of PadCursorSpeed from x =
    // 960.
    in.FeedPadStick(PadStick::Right, {1, 0});
    for (int f = 0; f < 30; ++f) {
        in.BeginFrame();
        in.StepPadCursor(1.0f / 60);
    }
    ASSERT_TRUE(in.PadCursorShown());
    EXPECT_NEAR(in.MousePosition().x, 960 + Input::PadCursorSpeed / 2, 1) << "half a second at full tilt";
    EXPECT_NEAR(in.MousePosition().y, 540, 1e-3) << "it starts in the middle of the screen";
    EXPECT_FALSE(in.GetMouseButton(0));

    in.BeginFrame();
    // The trigger reaches the mouse button through StepPadCursor, so it is fed before the step.
    in.FeedPadButton(PadButton::RightTrigger, true);
    in.StepPadCursor(1.0f / 60);
    EXPECT_TRUE(in.GetMouseButtonDown(0)) << "the draw button presses the mouse";
    // The stick is still at full tilt, and two more seconds carry the cursor to the right edge,
    // where it stops at exactly 1920.
    for (int f = 0; f < 120; ++f) {
        in.BeginFrame();
        in.StepPadCursor(1.0f / 60);
    }
    EXPECT_EQ(in.MousePosition().x, 1920) << "the cursor stays on the screen";

    in.BeginFrame();
    // The trigger was never let go, so this and the step after it must release the mouse button
    // themselves, or it would stay down with no cursor to end the stroke.
    in.SetPadInUse(false);  // the mouse moved
    in.StepPadCursor(1.0f / 60);
    EXPECT_FALSE(in.PadCursorShown());
    EXPECT_TRUE(in.GetMouseButtonUp(0)) << "the stroke the pad held ends when the mouse takes over";
}

TEST(InputTest, TheKeyMapTurnsABoundKeyIntoTheKeyOfItsAction) {
    Input in;
    EXPECT_EQ(in.MapKey(KeyOf('a')), KeyOf('a')) << "no map: every key is itself";
    // A lookup goes one step and no further: 'a' gives Left, although Left itself maps to Unknown.
    // Mapping a key to Unknown takes away its own meaning, and a key that is not in the map stays
    // as it is.
    in.SetKeyMap({{KeyOf('a'), Key::Left}, {Key::Left, Key::Unknown}});
    EXPECT_EQ(in.MapKey(KeyOf('a')), Key::Left);
    EXPECT_EQ(in.MapKey(Key::Left), Key::Unknown);
    EXPECT_EQ(in.MapKey(Key::Right), Key::Right);
}
