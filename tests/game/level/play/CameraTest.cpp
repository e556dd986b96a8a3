/*
 * Moves a truck or scripted fingers and checks where three camera behaviours take the view.
 * CameraFollow glides to the nearest of a list of x points, CameraFollow2 turns pages half a
 * screen wide, and CameraInput pans with two fingers and springs back. The goals (toPosition, toX)
 * change within a frame of the truck moving, while the camera's own position gets there gradually,
 * so goals are checked after one frame and positions after several seconds.
 */
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/testing/TestHarness.h"
#include "game/level/play/CameraFollow.h"
#include "game/level/play/CameraFollow2.h"
#include "game/level/play/CameraInput.h"

using namespace lh;

TEST(CameraFollow, PicksTheNearestAllowedXAndTheFirstOfEquallyNearOnes) {
    CameraFollow follow;
    follow.pointsX = {0, 10, 20};
    // At the midpoints 5 and 15 the earlier point wins, so a later one must be strictly nearer.
    // Beyond the ends, 27 and -3 take the last and first point.
    const std::pair<float, float> cases[] = {{0, 0},   {4.9f, 0}, {5, 0}, {5.1f, 10},
                                             {15, 10}, {27, 20},  {-3, 0}};
    for (auto [x, goal] : cases) EXPECT_EQ(follow.NearestPoint(x), goal) << x;
}

TEST(CameraFollow, ChoosesANewGoalOnlyWhenTheTruckIsFarEnoughAndGlidesThere) {
    TestHarness harness;
    GameObject* cam = harness.scene().CreateGameObject("Camera");
    cam->transform().SetPosition({0, 0, -10});
    auto* follow = cam->AddComponent<CameraFollow>();
    follow->pointsX = {0, 10, 20};
    GameObject* truck = harness.scene().CreateGameObject("Truck");
    follow->target = truck;
    harness.AdvanceSeconds(0.2f);

    truck->transform().SetPosition({1.9f, 0, 0});  // nearer to 10 would not matter: too close to move
    harness.Advance();
    EXPECT_EQ(follow->toPosition.x, 0);
    // At 4 the truck is still nearer to 0 than to 10, so the goal stays; at 6 it changes.
    truck->transform().SetPosition({4, 0, 0});
    harness.Advance();
    EXPECT_EQ(follow->toPosition.x, 0);
    truck->transform().SetPosition({6, 0, 0});
    harness.Advance();
    EXPECT_EQ(follow->toPosition.x, 10);
    harness.AdvanceSeconds(8);
    EXPECT_NEAR(cam->transform().Position().x, 10, 0.05f);
    // Only x follows the truck; the depth the camera started with has to survive the glide.
    EXPECT_NEAR(cam->transform().Position().z, -10, 1e-4f);
}

TEST(CameraFollow2, PagesLeftByHalfAScreenAndNeverRightOfZero) {
    TestHarness harness;
    GameObject* cam = harness.scene().CreateGameObject("Camera");
    cam->transform().SetPosition({0, 0, -10});
    // 20 units across the default 1920 x 1080 screen.
    cam->AddComponent<Camera>()->orthographicSize = 20.0f * 1080 / 1920 / 2;
    auto* follow = cam->AddComponent<CameraFollow2>();
    GameObject* truck = harness.scene().CreateGameObject("Truck");
    follow->target = truck;
    harness.Advance();
    // The half height is 5.625 units, so the view is 11.25 high and 11.25 x 1920 / 1080 = 20 wide.
    // The shift is the margin kept at the page's edge, 20 / 4.5 = 4.44.
    EXPECT_NEAR(follow->screenWigth, 20, 1e-3f);
    EXPECT_NEAR(follow->shift, 20 / 4.5f, 1e-3f);

    // The right threshold would be 10 - 4.44 = 5.56, so 5.6 is past it, but the goal does not go
    // above 0.
    truck->transform().SetPosition({5.6f, 0, 0});
    harness.Advance();
    EXPECT_EQ(follow->toX, 0);
    // The left threshold is -10 + 4.44 = -5.56: -5.5 stays on the page, -5.6 turns it by 10.
    truck->transform().SetPosition({-5.5f, 0, 0});
    harness.Advance();
    EXPECT_EQ(follow->toX, 0);
    truck->transform().SetPosition({-5.6f, 0, 0});
    harness.Advance();
    EXPECT_EQ(follow->toX, -10);
    harness.AdvanceSeconds(5);
    EXPECT_NEAR(cam->transform().Position().x, -10, 0.05f);
    // The page at -10 spans -20 to 0, which puts its right threshold at 0 - 4.44 = -4.44.
    truck->transform().SetPosition({-4.4f, 0, 0});  // right threshold of the page at -10
    harness.Advance();
    EXPECT_EQ(follow->toX, 0);
}

TEST(CameraInput, TwoFingerPanStopsAtMaxShiftAndSpringsBackWhenLifted) {
    TestHarness harness;
    GameObject* cam = harness.scene().CreateGameObject("Main Camera");
    cam->SetTag("MainCamera");
    cam->transform().SetPosition({0, 0, -10});
    auto* camera = cam->AddComponent<Camera>();
    auto* pan = cam->AddComponent<CameraInput>();
    // Touches are scripted in pixels; multiplying by this factor makes each move one world unit.
    const float ppu = camera->PixelsPerUnit();
    ScriptedInput& s = harness.script();
    s.Add({0, ScriptedInput::Kind::TouchDown, {300, 300}, 0});
    s.Add({0, ScriptedInput::Kind::TouchDown, {900, 500}, 1});
    // The second finger moves 6 units to the left: the view follows to the right, up to 4.
    for (int i = 1; i <= 6; ++i) s.Add({i, ScriptedInput::Kind::TouchMove, {900 - i * ppu, 500}, 1});
    s.Add({8, ScriptedInput::Kind::TouchUp, {900 - 6 * ppu, 500}, 1});
    s.Add({8, ScriptedInput::Kind::TouchUp, {300, 300}, 0});
    harness.Advance(8);
    EXPECT_NEAR(cam->transform().Position().x, 4, 1e-4f);
    harness.Advance(2);  // the fingers' release is seen, then no touch is down
    EXPECT_TRUE(pan->lockShift);
    // A new pan during the spring back is not taken.
    s.Add({10, ScriptedInput::Kind::TouchDown, {300, 300}, 0});
    s.Add({10, ScriptedInput::Kind::TouchDown, {900, 500}, 1});
    s.Add({11, ScriptedInput::Kind::TouchMove, {900 - ppu, 500}, 1});
    s.Add({12, ScriptedInput::Kind::TouchUp, {900 - ppu, 500}, 1});
    s.Add({12, ScriptedInput::Kind::TouchUp, {300, 300}, 0});
    // The wait covers the whole spring back. The camera ends exactly at its start and the lock is
    // released, although a second pan was scripted meanwhile.
    harness.AdvanceSeconds(0.35f);
    EXPECT_NEAR(cam->transform().Position().x, 0, 1e-4f);
    EXPECT_NEAR(cam->transform().Position().z, -10, 1e-4f);
    EXPECT_FALSE(pan->lockShift);
}
