// The path finder's edge cases driven the way a player does it: scripted touches through the
// engine's harness, the drawing controller and its path finder on one object.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/game/drawing/DrawingTestScene.h"

namespace lh::test {
namespace {

// The rectangle is given by its lowest corner, but the object is placed by its centre: {-1, -1, 2,
// 2} becomes a 2 by 2 box at (0, 0).
GameObject* AddBlock(Scene& scene, Rect r) {
    GameObject* go = scene.CreateGameObject("Block");
    go->transform().SetPosition({r.x + r.w / 2, r.y + r.h / 2, 0});
    BoxCollider2DDef def;
    def.size = {r.w, r.h};
    go->AddComponent<BoxCollider2D>(def);
    return go;
}

// Gives 0 inside the rectangle, since both differences on each axis are then negative and the 0
// wins. For p = (0.775, 0) and a left edge at 0.95, dx is 0.175 and dy is 0, so the result is
// 0.175.
float DistanceToRect(Vec2 p, Rect r) {
    const float dx = std::max({r.x - p.x, 0.0f, p.x - (r.x + r.w)});
    const float dy = std::max({r.y - p.y, 0.0f, p.y - (r.y + r.h)});
    return std::sqrt(dx * dx + dy * dy);
}

TEST(ScriptedRoutingTest, TouchInsideAnObstacleStartsJustOutsideWhenTheFingerComesOut) {
    DrawingTestScene t;
    AddBlock(t.scene(), {-1, -1, 2, 2});
    t.Down(2, {0, 0});
    t.Move(3, {0.5f, 0});
    t.Move(4, {2, 0});
    t.Run(4);
    // The manager is already drawing, but no start is reported while the finger is still inside
    // the block. The next frame brings the move to (2, 0).
    EXPECT_TRUE(t.manager->inDraw());
    EXPECT_EQ(t.log.starts, 0);
    EXPECT_FALSE(t.manager->goLine);
    t.Run(1);
    EXPECT_EQ(t.log.starts, 1);
    ASSERT_EQ(t.finder->linePoints.size(), 1u);
    // The block's right edge is at x = 1, so the stroke starts about 0.12 outside it and not at
    // the finger's x of 2.
    EXPECT_NEAR(t.finder->linePoints[0].x, 1.12f, 0.02f);
    EXPECT_NEAR(t.finder->linePoints[0].y, 0, 1e-3);
    // The caps start there too.
    EXPECT_NEAR(t.manager->pointsLine[0]->transform().Position().x, t.finder->linePoints[0].x, 1e-5);
}

TEST(ScriptedRoutingTest, CollinearDragsMergeIntoOneSegment) {
    DrawingTestScene t;
    const int up = t.Stroke(2, {{-3, 0}, {-2, 0}, {-1, 0.05f}, {0, 0.1f}});
    t.Run(up + 2);
    ASSERT_EQ(t.log.stops, 1);
    // The second leg rises 0.05 over a length of 1, a bend of about 3 degrees, so the points in
    // between are merged away.
    ASSERT_EQ(t.log.lastStroke.size(), 2u);
    EXPECT_EQ(t.log.lastStroke[0].xy(), Vec2(-3, 0));
    EXPECT_NEAR(t.log.lastStroke[1].x, 0, 1e-3);
    EXPECT_NEAR(t.log.lastStroke[1].y, 0.1f, 1e-3);
}

TEST(ScriptedRoutingTest, SmallMovementsAreIgnored) {
    DrawingTestScene t;
    // The last position is about 0.35 from the first and still adds no point.
    const int up = t.Stroke(2, {{0, 0}, {0.1f, 0.1f}, {0.25f, 0.25f}});
    t.Run(up + 2);
    ASSERT_EQ(t.log.stops, 1);
    EXPECT_EQ(t.log.lastStroke.size(), 1u);
}

TEST(ScriptedRoutingTest, DragAcrossAThinWallGrowsByAtMostFourPressedPointsPerMovement) {
    DrawingTestScene t;
    const Rect wall{0.95f, -1, 0.1f, 2};
    AddBlock(t.scene(), wall);
    // The finger jumps across and keeps moving on the far side.
    std::vector<Vec2> finger{{0, 0}};
    for (int i = 0; i < 10; ++i) finger.push_back({2, 0.35f * (i % 2)});
    const int up = t.Stroke(2, finger);
    t.Run(2);
    size_t before = 0;
    bool routed = false;
    for (int f = 2; f < up; ++f) {
        t.Run(1);
        const size_t now = t.finder->linePoints.size();
        // Growth is judged from the frame after the touch begins. The counts are unsigned, so a
        // line that got shorter would wrap to a huge difference and fail as well.
        if (f > 2 && !t.finder->isWalkable) {
            routed = true;
            EXPECT_LE(now - before, 4u) << "frame " << f;
        }
        before = now;
    }
    t.Run(3);
    // Without a blocked frame the limit in the loop would never have been tested.
    ASSERT_TRUE(routed);
    ASSERT_EQ(t.log.stops, 1);
    bool pressed = false;
    for (const Vec3& p : t.log.lastStroke) {
        const float d = DistanceToRect(p.xy(), wall);
        EXPECT_GT(d, 0.1f);
        if (d < 0.3f) {
            pressed = true;
            EXPECT_NEAR(d, 0.175f, 0.03f);
        }
    }
    EXPECT_TRUE(pressed);
    EXPECT_GT(t.log.lastStroke.back().x, 1.5f);
}

TEST(ScriptedRoutingTest, FingerInsideAnObstacleDrawsToTheNearestFreeSpot) {
    DrawingTestScene t;
    const Rect block{1.5f, -1, 2, 2};
    AddBlock(t.scene(), block);
    // The finger ends 0.5 inside the left edge at x = 1.5, which is the nearest one, so the stroke
    // should end near x = 1.325.
    const int up = t.Stroke(2, {{0.9f, 0}, {2, 0}});
    t.Run(up + 2);
    ASSERT_EQ(t.log.stops, 1);
    ASSERT_EQ(t.log.lastStroke.size(), 2u);
    EXPECT_NEAR(block.x - t.log.lastStroke[1].x, 0.175f, 0.02f);
    EXPECT_NEAR(t.log.lastStroke[1].y, 0, 1e-3);
}

TEST(ScriptedRoutingTest, FingerInAnotherEnclosureLeavesTheStrokeAsItIs) {
    DrawingTestScene t;
    // Four thin walls close a box around the origin. The finger goes on outside it at x = 3, where
    // no route leads, so only the first point remains.
    for (Rect r :
         {Rect{-1, -1, 2, 0.1f}, Rect{-1, 0.9f, 2, 0.1f}, Rect{-1, -1, 0.1f, 2}, Rect{0.9f, -1, 0.1f, 2}})
        AddBlock(t.scene(), r);
    const int up = t.Stroke(2, {{0, 0}, {3, 0}, {3, 0.5f}});
    t.Run(up + 2);
    ASSERT_EQ(t.log.stops, 1);
    EXPECT_EQ(t.log.lastStroke.size(), 1u);
}

}  // namespace
}  // namespace lh::test
