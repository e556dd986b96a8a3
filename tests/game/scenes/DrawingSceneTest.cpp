/*
 * Plays scripted mouse strokes in the loaded drawing scene and checks what becomes of them. The
 * fixture sets up the services, loads the scene and queues pointer events by frame number, given
 * in world coordinates; they take effect only as the harness advances over those frames. One test
 * draws round the pillar, releases and follows the line until it rests on the ground, while the
 * other drags along the menu band and expects no line object.
 */
#include "game/scenes/DrawingScene.h"

#include <gtest/gtest.h>

#include "engine/core/LogCapture.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/registry/EngineComponents.h"
#include "engine/render/Camera.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/Resources.h"
#include "engine/testing/TestHarness.h"
#include "game/base/EventManager.h"
#include "game/drawing/DrawLineManager.h"

namespace lh::test {
namespace {

class DrawingSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The subscriptions are shared by the whole process, so they are cleared before and after
        // each test to keep one test's listeners out of the next.
        EventManager::Clear();
        RegisterEngineComponents(registry);
        h.engine().SetService<ComponentRegistry>(&registry);
        h.engine().SetService<Resources>(&resources);
        h.engine().scenes().Register(DrawingScene::kName, DrawingScene::Build);
        h.engine().scenes().LoadNow(DrawingScene::kName);
    }
    void TearDown() override { EventManager::Clear(); }
    Vec2 Screen(Vec2 world) { return Camera::Main(h.scene())->WorldToScreen({world, 0}); }
    void Mouse(int frame, ScriptedInput::Kind kind, Vec2 world) {
        // The move is queued before the button event of the same frame, so the press or release
        // happens at the new place.
        h.script().Add({frame, ScriptedInput::Kind::MouseMove, Screen(world)});
        if (kind != ScriptedInput::Kind::MouseMove) h.script().Add({frame, kind, Screen(world), 0});
    }
    GameObject* Find(const char* name) { return h.scene().Find(name); }

    TestHarness h;
    ComponentRegistry registry;
    Resources resources{LINEHAUL_ASSETS_DIR};
    LogCapture logs;
};

TEST_F(DrawingSceneTest, StrokeAroundThePillarBecomesABodyThatRestsOnTheGround) {
    // Let the box and the ball settle on the ground first.
    h.AdvanceSeconds(1);
    int f = h.FrameNumber();
    Mouse(f, ScriptedInput::Kind::MouseDown, {-3, 1.5f});
    for (int i = 1; i <= 30; ++i) Mouse(f + i, ScriptedInput::Kind::MouseMove, {-3 + 0.2f * i, 1.5f});
    // A detour grows by only a few points per movement, so the pointer keeps jumping 0.4 up and
    // down at the far side until the line has caught up.
    for (int i = 0; i < 8; ++i) Mouse(f + 31 + i, ScriptedInput::Kind::MouseMove, {3, 1.5f + (i % 2) * 0.4f});
    // The last event is queued for f + 38, so 40 frames play them all and leave the button held.
    h.Advance(40);
    DrawLineManager* manager = DrawLineManager::instance(h.scene());
    ASSERT_NE(manager, nullptr);
    ASSERT_TRUE(manager->inDraw());
    ASSERT_TRUE(manager->goLine);
    auto* box = Find("Box")->GetComponent<Rigidbody2D>();
    EXPECT_EQ(box->BodyType(), RigidbodyType2D::Static);
    Mouse(h.FrameNumber(), ScriptedInput::Kind::MouseUp, {3, 1.5f});
    h.Advance(2);
    ASSERT_FALSE(manager->inDraw());
    Rigidbody2D* body = manager->body.Get();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->BodyType(), RigidbodyType2D::Dynamic);
    EXPECT_EQ(box->BodyType(), RigidbodyType2D::Dynamic);
    // The stroke went under the pillar's lower end (y = 0) to the far side.
    const std::vector<Vec2>& path = manager->lineCollider->Path();
    ASSERT_FALSE(path.empty());
    float lowest = 1e9f, right = -1e9f;
    for (Vec2 p : path) {
        lowest = std::min(lowest, p.y);
        right = std::max(right, p.x);
    }
    EXPECT_LT(lowest, 0);
    EXPECT_GT(right, 2.5f);

    h.AdvanceSeconds(4);
    // Resting on the ground, whose top is at y = -3.6.
    EXPECT_LT(body->Velocity().Length(), 0.05f);
    float bottom = 1e9f;
    // Path points are in the line object's own space and do not change as the body falls, so each
    // is transformed to get its height in the world.
    for (Vec2 p : path) bottom = std::min(bottom, manager->goLine->transform().TransformPoint(p).y);
    EXPECT_NEAR(bottom, -3.6f, 0.12f);
    EXPECT_FALSE(logs.Contains(LogLevel::Error, ""));
}

TEST_F(DrawingSceneTest, TouchOnTheMenuBandStartsNoStroke) {
    h.Advance(1);
    const int f = h.FrameNumber();
    Mouse(f, ScriptedInput::Kind::MouseDown, {-2, -4.8f});
    Mouse(f + 1, ScriptedInput::Kind::MouseMove, {2, -4.8f});
    Mouse(f + 2, ScriptedInput::Kind::MouseUp, {2, -4.8f});
    h.Advance(4);
    EXPECT_FALSE(DrawLineManager::instance(h.scene())->goLine);
}

}  // namespace
}  // namespace lh::test
