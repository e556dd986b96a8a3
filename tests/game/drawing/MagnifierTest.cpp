/*
 * Checks the magnifier's on/off state in two places: a controller that ties a toggle, the line
 * manager and a stored switch together, and a lens camera that shows or hides its picture as its
 * own object is switched on and off. The first test uses an in-memory switch, the second drives
 * the camera through SetActive alone.
 */
#include <gtest/gtest.h>

#include "engine/testing/TestHarness.h"
#include "engine/ui/Toggle.h"
#include "game/drawing/DrawLineManager.h"
#include "game/drawing/DrawMagnifierController.h"
#include "game/drawing/IMagnifierSwitch.h"
#include "game/drawing/LensCamera.h"

namespace lh {
namespace {

// Counts Save calls, so a test can tell a value that was merely shown from one that was saved.
struct FakeSwitch : IMagnifierSwitch {
    bool on = false;
    int saves = 0;
    bool IsMagnifierOn() const override { return on; }
    void SetIsMagnifierOn(bool v) override { on = v; }
    void Save() override { ++saves; }
};

TEST(DrawMagnifierControllerTest, ShowsTheSavedSwitchAndSavesToggleChanges) {
    TestHarness h;
    auto* manager = h.scene().CreateGameObject("Drawing")->AddComponent<DrawLineManager>();
    auto* toggle = h.scene().CreateGameObject("MagnifierToggle")->AddComponent<Toggle>();
    FakeSwitch player;
    player.on = true;
    DrawMagnifierController controller(h.scene(), toggle, player);
    controller.Initialize();
    EXPECT_TRUE(manager->IsMagnifierOn());
    EXPECT_TRUE(toggle->IsOn());
    // Showing the stored value on the toggle must not count as a change by the player.
    EXPECT_EQ(player.saves, 0);

    toggle->SetIsOn(false);
    EXPECT_FALSE(player.on);
    EXPECT_FALSE(manager->IsMagnifierOn());
    EXPECT_EQ(player.saves, 1);

    controller.Dispose();
    toggle->SetIsOn(true);
    EXPECT_FALSE(player.on);
    EXPECT_EQ(player.saves, 1);
}

TEST(LensCameraTest, PictureFollowsTheCameraUnlessLocked) {
    TestHarness h;
    GameObject* picture = h.scene().CreateGameObject("LensView");
    picture->SetActive(false);
    GameObject* cam = h.scene().CreateGameObject("Lens");
    // Kept inactive until vewImage is set, so the first activation already has its picture.
    cam->SetActive(false);
    cam->AddComponent<LensCamera>()->vewImage = picture;
    cam->SetActive(true);
    EXPECT_TRUE(picture->ActiveSelf());
    cam->SetActive(false);
    EXPECT_FALSE(picture->ActiveSelf());
    LensCamera::lockMagnifier = true;
    cam->SetActive(true);
    EXPECT_FALSE(picture->ActiveSelf());
    // The lock is static and would otherwise carry over into later tests.
    LensCamera::lockMagnifier = false;
}

}  // namespace
}  // namespace lh
