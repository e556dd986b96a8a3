/*
 * Drives the focus with simulated pad presses and checks which control holds it and which one A
 * clicks. Each press goes through the engine's input and whole frames, after which the navigation
 * system of the scene is asked for its focus. Clicks add up in one string, so a click on a wrong
 * button shows as well.
 */
#include "engine/ui/PadNavigation.h"

#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "engine/ui/Button.h"

namespace lh {
namespace {

// Three buttons in a row and one below the middle one; a modal panel can cover them all.
class PadNavigationTest : public testing::Test {
protected:
    PadNavigationTest() {
        // Middle's centre (960, 550) is nearly that of the canvas, (960, 540). Left and Right lie
        // 560 to either side, Below 300 lower and 40 to the right.
        left = Add("Left", {300, 500, 200, 100});
        middle = Add("Middle", {860, 500, 200, 100});
        right = Add("Right", {1420, 500, 200, 100});
        below = Add("Below", {900, 200, 200, 100});
    }
    Button* Add(const char* name, Rect r) {
        Button* b = ui.Panel(name, r)->AddComponent<Button>();
        b->OnClick.Add([this, name] { clicked += name; });
        return b;
    }
    // A frame in which the pad's button goes down.
    void Press(PadButton b) {
        Input& in = ui.engine.input();
        in.BeginFrame();
        in.FeedPadButton(b, true);
        ui.engine.Frame(1 / 60.f);
        // The release gets its own frame, so the next press of the same button is again a change
        // from up to down.
        in.BeginFrame();
        in.FeedPadButton(b, false);
        ui.engine.Frame(1 / 60.f);
    }
    Selectable* Focused() { return ui.scene().System<PadNavigation>().Focused(); }

    UiTestScene ui;
    Button *left, *middle, *right, *below;
    std::string clicked;
};

TEST_F(PadNavigationTest, TheDpadMovesTheFocusToTheNearestControlInItsDirectionAndAClicksIt) {
    ui.Idle(1);
    EXPECT_EQ(Focused(), nullptr) << "no controller used yet";
    Press(PadButton::DpadLeft);
    EXPECT_EQ(Focused(), left) << "the focus starts in the middle and moves left";
    Press(PadButton::DpadLeft);
    EXPECT_EQ(Focused(), left) << "nothing further left";
    Press(PadButton::DpadRight);
    Press(PadButton::DpadDown);
    EXPECT_EQ(Focused(), below);
    Press(PadButton::A);
    EXPECT_EQ(clicked, "Below");

    ui.engine.input().SetPadInUse(false);  // the mouse moved
    ui.Idle(1);
    EXPECT_EQ(Focused(), nullptr) << "the frame hides while the mouse is used";
}

TEST_F(PadNavigationTest, AControlUnderAModalPanelOrSwitchedOffTakesNoFocus) {
    middle->interactable = false;
    Press(PadButton::DpadUp);
    Selectable* first = Focused();
    EXPECT_NE(first, middle);
    EXPECT_NE(first, nullptr);

    // Added after the four buttons and as large as the canvas, so it lies over all of them; Ok is
    // its child and stays reachable.
    GameObject* modal = ui.Panel("Modal", {0, 0, 1920, 1080});
    Button* ok = ui.Panel("Ok", {860, 700, 200, 100}, modal)->AddComponent<Button>();
    ok->OnClick.Add([this] { clicked += "Ok"; });
    ui.Idle(1);
    EXPECT_EQ(Focused(), ok) << "the only control not covered";
    Press(PadButton::DpadDown);
    Press(PadButton::DpadLeft);
    EXPECT_EQ(Focused(), ok) << "nothing under the panel is reached";
    Press(PadButton::A);
    EXPECT_EQ(clicked, "Ok") << "A pressed the panel's button, not one below it";

    modal->SetActive(false);
    ui.Idle(1);
    EXPECT_NE(Focused(), ok);
    EXPECT_NE(Focused(), nullptr) << "the panel gone, the focus returns below";
}

}  // namespace
}  // namespace lh
