/*
 * Checks the camera's mapping between world units and pixels, which viewport it measures against,
 * and which camera counts as the main one. The numbers rest on the fixture's 200x100 output and a
 * camera of size 5.
 */
#include <gtest/gtest.h>

#include "engine/render/RenderTexture.h"
#include "tests/engine/render/RenderTestUtil.h"

using namespace lh;
using namespace lh::test;

namespace {

using CameraTest = RenderTest;

TEST_F(CameraTest, ScreenAndWorldRoundTrip) {
    Camera* cam = AddCamera();
    cam->transform().SetPosition({3, -1, -10});
    // Size 5 is half the view's height: 100 px / 10 units.
    EXPECT_FLOAT_EQ(cam->PixelsPerUnit(), 10);
    EXPECT_EQ(cam->WorldToScreen({3, -1, 0}), (Vec2{100, 50}));
    // 100 px left of x 3 is -7; 50 px below y -1 is -6.
    EXPECT_EQ(cam->ScreenToWorld({0, 0}), (Vec2{-7, -6}));
    for (Vec2 p : {Vec2{0, 0}, Vec2{12.5f, -3.25f}, Vec2{-40, 7}}) {
        Vec2 back = cam->ScreenToWorld(cam->WorldToScreen(p));
        EXPECT_NEAR(back.x, p.x, 1e-4f);
        EXPECT_NEAR(back.y, p.y, 1e-4f);
    }
    Rect bounds = cam->WorldBounds();
    EXPECT_EQ(bounds, (Rect{-7, -6, 20, 10}));
}

TEST_F(CameraTest, ViewportIsTheTargetThenTheRendererThenTheInputScreen) {
    Camera* cam = AddCamera();
    EXPECT_EQ(cam->ViewportSize(), (Vec2{200, 100}));
    cam->targetTexture = std::make_shared<RenderTexture>(64, 32);
    EXPECT_EQ(cam->ViewportSize(), (Vec2{64, 32}));
    EXPECT_EQ(cam->WorldToScreen({0, 0}), (Vec2{32, 16}));
    cam->targetTexture.reset();
    h.engine().SetService<Renderer2D>(nullptr);
    EXPECT_EQ(cam->ViewportSize(), (Vec2{1920, 1080}));
    // With no target and no renderer, the input screen counts: 1080 px / 10 units.
    EXPECT_FLOAT_EQ(cam->PixelsPerUnit(), 108);
}

TEST_F(CameraTest, MainIsTheTaggedCameraElseTheLowestDepth) {
    EXPECT_EQ(Camera::Main(h.scene()), nullptr);
    Camera* a = AddCamera();
    Camera* b = AddCamera();
    a->depth = 2;
    b->depth = -1;
    EXPECT_EQ(Camera::Main(h.scene()), b);
    a->gameObject().SetTag("MainCamera");
    EXPECT_EQ(Camera::Main(h.scene()), a);
    // A disabled camera loses its claim even with the tag.
    a->SetEnabled(false);
    EXPECT_EQ(Camera::Main(h.scene()), b);
}

}  // namespace
