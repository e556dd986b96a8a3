#include "game/routing/PathfinderController.h"

#include <gtest/gtest.h>

#include "game/routing/NuzzleBorder.h"
#include "game/routing/SimplePath.h"
#include "tests/game/routing/RoutingTestScene.h"

namespace lh::test {
namespace {

TEST(PathfinderControllerTest, FreeTouchStartsTheStrokeAndAnnouncesIt) {
    RoutingScene s;
    s.finder->OnFirstPoint({1, 1});
    EXPECT_EQ(s.finder->linePoints, (std::vector<Vec2>{{1, 1}}));
    EXPECT_EQ(s.log.starts, 1);
    ASSERT_EQ(s.log.events.size(), 1u);
    EXPECT_EQ(s.log.events[0].state, DrawPointEventState::start);
    EXPECT_TRUE(s.log.events[0].isWalkable);
    EXPECT_EQ(s.log.events[0].position, Vec2(1, 1));
}

TEST(PathfinderControllerTest, SmallDragAddsNothingButIsAnnounced) {
    RoutingScene s;
    s.finder->OnFirstPoint({0, 0});
    s.finder->OnNextPoint({0.25f, 0.25f});
    EXPECT_EQ(s.finder->linePoints.size(), 1u);
    EXPECT_EQ(s.log.draws, 0);
    ASSERT_EQ(s.log.events.size(), 2u);
    EXPECT_EQ(s.log.events[1].state, DrawPointEventState::next);
    EXPECT_EQ(s.log.events[1].position, Vec2(0.25f, 0.25f));
    // The small drag did not move lastPoint: the next one is measured from the start.
    s.finder->OnNextPoint({0.31f, 0});
    EXPECT_EQ(s.finder->linePoints.size(), 2u);
}

TEST(PathfinderControllerTest, CollinearDragsMergeIntoOneSegment) {
    RoutingScene s;
    s.finder->OnFirstPoint({0, 0});
    s.finder->OnNextPoint({1, 0});
    s.finder->OnNextPoint({2, 0.05f});
    s.finder->OnNextPoint({3, 0.1f});
    EXPECT_EQ(s.finder->linePoints, (std::vector<Vec2>{{0, 0}, {3, 0.1f}}));
    EXPECT_EQ(s.log.draws, 3);
    // A real turn appends.
    s.finder->OnNextPoint({3, 1.5f});
    EXPECT_EQ(s.finder->linePoints.size(), 3u);
}

TEST(PathfinderControllerTest, TouchInsideAnObstacleStartsJustOutsideOnTheWayOut) {
    RoutingScene s;
    AddWall(s.scene(), {-1, -1, 2, 2});
    s.finder->OnFirstPoint({0, 0});
    EXPECT_TRUE(s.finder->linePoints.empty());
    EXPECT_EQ(s.log.starts, 0);
    EXPECT_FALSE(s.log.events.back().isWalkable);
    // Still inside: nothing yet.
    s.finder->OnNextPoint({0.5f, 0});
    EXPECT_TRUE(s.finder->linePoints.empty());
    EXPECT_FALSE(s.finder->isWalkable);
    s.finder->OnNextPoint({2, 0});
    ASSERT_EQ(s.finder->linePoints.size(), 1u);
    EXPECT_EQ(s.log.starts, 1);
    EXPECT_TRUE(s.log.events.back().isWalkable);
    const Vec2 first = s.finder->linePoints[0];
    // 0.02 (a tenth of the width) clear of the edge at x = 1, with the line's radius of 0.1.
    EXPECT_NEAR(first.x, 1.12f, 0.015f);
    EXPECT_NEAR(first.y, 0, 1e-4);
    EXPECT_TRUE(SimplePath::IsWalkablePosition(s.world(), first, 0.2f));
    // The finger going on extends from there.
    s.finder->OnNextPoint({2, 1});
    EXPECT_EQ(s.finder->linePoints.size(), 2u);
}

TEST(PathfinderControllerTest, TouchNeverFreeMakesNoStrokeAndNoStop) {
    RoutingScene s;
    AddWall(s.scene(), {-1, -1, 2, 2});
    s.finder->OnFirstPoint({0, 0});
    s.finder->OnNextPoint({0.5f, 0.5f});
    s.finder->OnLastPoint({0.5f, 0.5f});
    EXPECT_EQ(s.log.starts, 0);
    EXPECT_EQ(s.log.stops, 0);
    EXPECT_EQ(s.log.events.back().state, DrawPointEventState::stop);
}

TEST(PathfinderControllerTest, DragAcrossAThinWallRoutesRoundItsEndPressedAgainstIt) {
    RoutingScene s;
    const Rect wall{0.95f, -1, 0.1f, 2};
    AddWall(s.scene(), wall);
    s.finder->OnFirstPoint({0, 0});
    // The finger goes to the far side and wiggles there, each movement above the step.
    const std::vector<Vec2> finger{{2, 0}, {2.35f, 0}, {2, 0}, {2.35f, 0},
                                   {2, 0}, {2.35f, 0}, {2, 0}, {2.35f, 0}};
    size_t before = s.finder->linePoints.size();
    bool routed = false;
    for (Vec2 f : finger) {
        s.finder->OnNextPoint(f);
        const size_t after = s.finder->linePoints.size();
        if (!s.finder->isWalkable) {
            routed = true;
            EXPECT_LE(after - before, 4u);
        }
        before = after;
    }
    EXPECT_TRUE(routed);
    const std::vector<Vec2>& pts = s.finder->linePoints;
    ASSERT_GE(pts.size(), 3u);
    // It went round the wall's end and reached the finger's side.
    EXPECT_GT(pts.back().x, 1.5f);
    bool pressed = false;
    for (size_t i = 1; i < pts.size(); ++i) {
        const float d = DistanceToRect(pts[i], wall);
        EXPECT_GT(d, 0.1f) << "point " << i;
        // Points pressed against the wall sit half of (width + 0.15) from it, less the skin of
        // the box's collision shape.
        if (d < 0.3f) {
            pressed = true;
            EXPECT_NEAR(d, 0.175f, 0.03f) << "point " << i;
        }
    }
    EXPECT_TRUE(pressed);
}

TEST(PathfinderControllerTest, TargetInsideAnObstacleEndsAtTheNearestFreeSpotPressedAgainstIt) {
    RoutingScene s;
    const Rect block{1.5f, -1, 2, 2};
    AddWall(s.scene(), block);
    s.finder->OnFirstPoint({0.9f, 0});
    s.finder->OnNextPoint({2, 0});
    EXPECT_FALSE(s.finder->isWalkable);
    ASSERT_EQ(s.finder->linePoints.size(), 2u);
    const Vec2 end = s.finder->linePoints.back();
    EXPECT_NEAR(end.y, 0, 1e-4);
    EXPECT_NEAR(block.x - end.x, 0.175f, 0.02f);
}

TEST(PathfinderControllerTest, StartAndEndInSeparateEnclosuresDoNotGrow) {
    RoutingScene s;
    for (Rect r :
         {Rect{-1, -1, 2, 0.1f}, Rect{-1, 0.9f, 2, 0.1f}, Rect{-1, -1, 0.1f, 2}, Rect{0.9f, -1, 0.1f, 2}})
        AddWall(s.scene(), r);
    s.finder->OnFirstPoint({0, 0});
    s.finder->OnNextPoint({3, 0});
    EXPECT_EQ(s.finder->linePoints.size(), 1u);
    EXPECT_EQ(s.log.draws, 0);
    EXPECT_FALSE(s.log.events.back().isWalkable);
}

TEST(PathfinderControllerTest, WayRoundFartherThanTheMarginIsNotTaken) {
    RoutingScene s;
    AddWall(s.scene(), {0.95f, -2.4f, 0.1f, 4.8f});
    s.finder->OnFirstPoint({0, 0});
    s.finder->OnNextPoint({2, 0});
    EXPECT_EQ(s.finder->linePoints.size(), 1u);
}

TEST(PathfinderControllerTest, ReleaseStopsOnlyAStrokeWithPoints) {
    RoutingScene s;
    s.finder->OnFirstPoint({0, 0});
    s.finder->OnNextPoint({1, 0});
    s.finder->OnLastPoint({1, 0});
    EXPECT_EQ(s.log.stops, 1);
    EXPECT_EQ(s.log.events.back().state, DrawPointEventState::stop);
    // The points stay readable until the next stroke starts.
    EXPECT_EQ(s.finder->linePoints.size(), 2u);
    s.finder->OnFirstPoint({5, 5});
    EXPECT_EQ(s.finder->linePoints.size(), 1u);
}

TEST(NuzzleBorderTest, MovesTowardsTheNearestBorderWithinReach) {
    RoutingScene s;
    AddWall(s.scene(), {1, -5, 1, 10});
    // 0.4 from the wall: moved to about 0.175 from it (0.35 / 2).
    const Vec2 near = NuzzleBorder::Nuzzle(s.world(), {0.6f, 0}, 0.35f);
    EXPECT_NEAR(1 - near.x, 0.175f, 0.015f);
    EXPECT_NEAR(near.y, 0, 1e-5);
    // 0.1 from it: pushed away to the same distance.
    const Vec2 close = NuzzleBorder::Nuzzle(s.world(), {0.9f, 0}, 0.35f);
    EXPECT_NEAR(1 - close.x, 0.175f, 0.015f);
    // Beyond 2 x size: unchanged.
    EXPECT_EQ(NuzzleBorder::Nuzzle(s.world(), {0.2f, 0}, 0.35f), Vec2(0.2f, 0));
    // The path form keeps only the first points.
    EXPECT_EQ(NuzzleBorder::Nuzzle(s.world(), {{-3, 0}, {-4, 0}, {-5, 0}}, 0.35f, 2).size(), 2u);
}

}  // namespace
}  // namespace lh::test
