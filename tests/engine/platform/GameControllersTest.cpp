/*
 * Plugs a virtual pad in and out while frames run, and checks what reaches Input through
 * GameControllers. State set on the pad becomes visible after the next Frame call, so each group
 * of changes is followed by one. Presses and releases last a single frame, which makes the number
 * of Frame calls between checks matter.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/platform/GameControllers.h"
#include "engine/testing/VirtualPad.h"

using namespace lh;

namespace {

// One frame of the loop: the frame's input begins, then the controllers are read.
void Frame(Input& input, GameControllers& pads) {
    // Must come before Update: the presses and releases that Update reports belong to the frame
    // begun here.
    input.BeginFrame();
    pads.Update(input);
}

}  // namespace

TEST(GameControllersTest, APadPluggedInWhileRunningIsReadAndLetsGoWhenUnplugged) {
    Input input;
    GameControllers pads;
    Frame(input, pads);
    EXPECT_EQ(pads.Count(), 0);
    {
        // The pad lives as long as this block; its destructor at the closing brace is the
        // unplugging, done with A, Start, the stick and the right trigger still held.
        VirtualPad pad;
        ASSERT_TRUE(pad.Plugged());
        Frame(input, pads);
        EXPECT_EQ(pads.Count(), 1);
        EXPECT_EQ(input.PadCount(), 1);
        EXPECT_FALSE(input.PadInUse()) << "plugging in alone does not take the screen over";

        pad.SetButton(PadButton::A, true);
        pad.SetStick(PadStick::Left, {-1, 0});
        pad.SetButton(PadButton::RightTrigger, true);
        Frame(input, pads);
        EXPECT_TRUE(input.GetPadButtonDown(PadButton::A));
        EXPECT_TRUE(input.PadInUse());
        EXPECT_NEAR(input.GetPadStick(PadStick::Left).x, -1, 1e-3);
        // A stick pushed far enough also counts as a held direction button.
        EXPECT_TRUE(input.GetPadButton(PadButton::StickLeft));
        EXPECT_TRUE(input.GetPadButton(PadButton::RightTrigger));
        EXPECT_FALSE(input.GetPadButton(PadButton::LeftTrigger)) << "a trigger at rest is let go";

        pad.SetButton(PadButton::B, true);
        Frame(input, pads);
        EXPECT_TRUE(input.GetPadButton(PadButton::A));
        // A is still held from the frame before, so it no longer counts as newly pressed.
        EXPECT_FALSE(input.GetPadButtonDown(PadButton::A));
        EXPECT_TRUE(input.GetKeyDown(Key::Escape)) << "B goes back like Escape";
        pad.SetButton(PadButton::B, false);
        pad.SetButton(PadButton::Start, true);
        Frame(input, pads);
        EXPECT_TRUE(input.GetKeyUp(Key::Escape));
        EXPECT_TRUE(input.GetKeyDown(Key::Pause)) << "Start pauses like the Pause key";
    }
    // The first frame after the unplugging has to release what was held, so A reports an up edge
    // here.
    Frame(input, pads);
    EXPECT_EQ(pads.Count(), 0);
    EXPECT_EQ(input.PadCount(), 0);
    EXPECT_TRUE(input.GetPadButtonUp(PadButton::A));
    EXPECT_FALSE(input.GetPadButton(PadButton::StickLeft));
    EXPECT_FALSE(input.GetPadButton(PadButton::RightTrigger));
    EXPECT_FALSE(input.GetKey(Key::Pause)) << "an unplugged pad holds nothing";
    EXPECT_EQ(input.GetPadStick(PadStick::Left), Vec2{});

    VirtualPad again;
    Frame(input, pads);
    EXPECT_EQ(pads.Count(), 1) << "a pad plugged in again is opened again";
}
