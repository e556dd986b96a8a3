#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"

using namespace lh;

TEST(InputTest, TouchPhasesAgeFrameByFrameWithStableFingerIds) {
    Input in;
    in.BeginFrame();
    in.FeedTouch(7, {10, 10}, TouchPhase::Began);
    in.FeedTouch(7, {12, 10}, TouchPhase::Moved);  // still Began within its first frame
    ASSERT_EQ(in.TouchCount(), 1);
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(in.GetTouch(0).deltaPosition, Vec2(2, 0));

    in.BeginFrame();
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Stationary);
    in.FeedTouch(3, {50, 50}, TouchPhase::Began);
    in.FeedTouch(7, {20, 10}, TouchPhase::Moved);
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(in.GetTouch(1).fingerId, 3);

    in.BeginFrame();
    in.FeedTouch(7, {20, 10}, TouchPhase::Ended);
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Ended);
    in.BeginFrame();
    ASSERT_EQ(in.TouchCount(), 1);
    EXPECT_EQ(in.GetTouch(0).fingerId, 3);
    in.FeedTouch(99, {0, 0}, TouchPhase::Moved);  // unknown finger: ignored
    EXPECT_EQ(in.TouchCount(), 1);
}

TEST(InputTest, PrimaryTouchDrivesTheMouseWhenAsked) {
    Input in;
    in.SetTouchDrivesMouse(true);
    in.BeginFrame();
    in.FeedTouch(1, {5, 6}, TouchPhase::Began);
    in.FeedTouch(2, {100, 100}, TouchPhase::Began);
    EXPECT_TRUE(in.GetMouseButtonDown(0));
    EXPECT_EQ(in.MousePosition(), Vec2(5, 6));
    in.BeginFrame();
    in.FeedTouch(2, {90, 90}, TouchPhase::Moved);
    EXPECT_EQ(in.MousePosition(), Vec2(5, 6)) << "a second finger does not move the mouse";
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
    in.FeedKey(Key::Left, true);
    EXPECT_FALSE(in.GetKeyDown(Key::Left));
    EXPECT_TRUE(in.GetKey(Key::Left));
    in.FeedKey(Key::Left, false);
    EXPECT_TRUE(in.GetKeyUp(Key::Left));
    EXPECT_FALSE(in.GetKey(Key::Left));
    EXPECT_EQ(KeyOf('R'), KeyOf('r'));
}

TEST(InputTest, AKeyPressIsTakenOnceAndNextFrameNotAtAll) {
    Input in;
    in.FeedKey(Key::Escape, true);
    EXPECT_TRUE(in.TakeKeyDown(Key::Escape));
    EXPECT_FALSE(in.TakeKeyDown(Key::Escape));
    EXPECT_TRUE(in.GetKeyDown(Key::Escape));
    EXPECT_FALSE(in.TakeKeyDown(Key::Return));
    in.BeginFrame();
    EXPECT_FALSE(in.TakeKeyDown(Key::Escape));
    in.FeedKey(Key::Escape, false);
    in.BeginFrame();
    in.FeedKey(Key::Escape, true);
    EXPECT_TRUE(in.TakeKeyDown(Key::Escape));
}

TEST(ScriptedInputTest, DragPressesMovesAndReleasesOneFrameApart) {
    ScriptedInput script;
    int up = script.Drag(3, {{0, 0}, {10, 0}, {20, 0}});
    EXPECT_EQ(up, 6);
    Input in;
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
