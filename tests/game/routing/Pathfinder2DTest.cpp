#include "game/routing/Pathfinder2D.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "game/routing/PathMap.h"

namespace lh {
namespace {

// A field of solid axis-aligned boxes standing in for the physics world.
struct BoxField {
    std::vector<Rect> boxes;
    int queries = 0;

    bool Free(Vec2 p, float diameter) {
        ++queries;
        const float r = diameter / 2;
        for (const Rect& b : boxes) {
            const float cx = std::clamp(p.x, b.x, b.x + b.w), cy = std::clamp(p.y, b.y, b.y + b.h);
            if ((p.x - cx) * (p.x - cx) + (p.y - cy) * (p.y - cy) < r * r) return false;
        }
        return true;
    }
    auto Test() {
        return [this](Vec2 p, float d) { return Free(p, d); };
    }
};

TEST(PathMapTest, GridCoversTheBoxOfBothPointsWithTenCellsOfMargin) {
    BoxField field;
    const auto test = field.Test();
    PathMap map;
    ASSERT_TRUE(map.Build({1, 2}, {3.05f, 1.5f}, 0.2f, test));
    EXPECT_EQ(map.width, 30);   // 2.05 / 0.2 = 10.25 -> 10, + 20
    EXPECT_EQ(map.height, 22);  // 0.5 / 0.2 = 2.5 -> 2, + 20
    EXPECT_EQ(map.startNode->x, 10);
    // y = 2 is 2.5 cells above the lower point: it lies in the square [2.0, 2.2) of cell 13.
    EXPECT_EQ(map.startNode->y, 13);
    EXPECT_NEAR(map.startNode->xCoord, 1, 1e-5);
    EXPECT_NEAR(map.startNode->yCoord, 2.1f, 1e-5);
    // 3.05 lies in the cell centred at 3.0, whose square is [2.9, 3.1).
    EXPECT_EQ(map.endNode->x, 20);
    EXPECT_EQ(map.endNode->y, 10);
    EXPECT_EQ(map.endNode->ID, 20 + 10 * 30);
    // Walkability is asked lazily: only the end cell so far.
    EXPECT_EQ(field.queries, 1);
}

TEST(PathMapTest, BlockedEndMovesToTheNearestWalkableCellBreakingTiesTowardsTheStart) {
    // A 0.5-wide block around the end point: ring 1 is blocked, ring 2 has free cells on all
    // four sides at the same distance; the one facing the start wins.
    BoxField field{{{-0.25f, -0.25f, 0.5f, 0.5f}}};
    const auto test = field.Test();
    PathMap map;
    ASSERT_TRUE(map.Build({-2, 0}, {0, 0}, 0.2f, test));
    ASSERT_NE(map.endNode, nullptr);
    EXPECT_NEAR(map.endNode->xCoord, -0.4f, 1e-5);
    EXPECT_NEAR(map.endNode->yCoord, 0, 1e-5);
}

TEST(PathMapTest, NoWalkableCellAnywhereMeansNoMap) {
    BoxField field{{{-50, -50, 100, 100}}};
    const auto test = field.Test();
    PathMap map;
    EXPECT_FALSE(map.Build({0, 0}, {1, 0}, 0.2f, test));
}

bool AllWalkable(BoxField& field, const std::vector<Vec2>& route) {
    return std::all_of(route.begin() + 1, route.end(), [&](Vec2 p) { return field.Free(p, 0.2f); });
}

TEST(Pathfinder2DTest, OpenFieldRunsFromTheExactStartToTheEndCellCentre) {
    BoxField field;
    std::vector<Vec2> route;
    ASSERT_TRUE(Pathfinder2D::FindPath({0.03f, 0.01f}, {2.02f, 0}, 0.2f, field.Test(), route));
    ASSERT_EQ(route.size(), 11u);
    EXPECT_EQ(route.front(), Vec2(0.03f, 0.01f));
    // Cell centres are laid from the lower-left of the two points: x from 0.03, y from 0.
    EXPECT_NEAR(route.back().x, 2.03f, 1e-5);
    for (size_t i = 1; i < route.size(); ++i) EXPECT_NEAR(route[i].y, 0, 1e-5);
    // Only cells the search reached were asked about.
    EXPECT_LT(field.queries, 100);
}

TEST(Pathfinder2DTest, RoutesAroundAWallThroughWalkableCells) {
    // A thin wall from y = -1 to y = 1 between the points.
    BoxField field{{{0.95f, -1, 0.1f, 2}}};
    std::vector<Vec2> route;
    ASSERT_TRUE(Pathfinder2D::FindPath({0, 0}, {2, 0}, 0.2f, field.Test(), route));
    EXPECT_TRUE(AllWalkable(field, route));
    const float highest = std::max_element(route.begin(), route.end(), [](Vec2 a, Vec2 b) {
                              return std::abs(a.y) < std::abs(b.y);
                          })->y;
    EXPECT_GT(std::abs(highest), 1.0f);
    EXPECT_NEAR(route.back().x, 2, 1e-5);
    // Consecutive points are neighbouring cells.
    for (size_t i = 2; i < route.size(); ++i)
        EXPECT_LE(Vec2::Distance(route[i - 1], route[i]), 0.2f * 1.415f);
}

TEST(Pathfinder2DTest, TargetInsideAnObstacleEndsAtTheNearestFreeCell) {
    BoxField field{{{1.55f, -0.45f, 0.9f, 0.9f}}};
    std::vector<Vec2> route;
    ASSERT_TRUE(Pathfinder2D::FindPath({0, 0}, {2, 0}, 0.2f, field.Test(), route));
    // The nearest free cell centre to (2, 0) on the left of the block is (1.4, 0).
    EXPECT_NEAR(route.back().x, 1.4f, 1e-5);
    EXPECT_NEAR(route.back().y, 0, 1e-5);
}

TEST(Pathfinder2DTest, TwoEnclosedAreasGiveNoRoute) {
    // A closed ring of walls around the start.
    BoxField field{{{-1, -1, 2, 0.1f}, {-1, 0.9f, 2, 0.1f}, {-1, -1, 0.1f, 2}, {0.9f, -1, 0.1f, 2}}};
    std::vector<Vec2> route{{9, 9}};
    EXPECT_FALSE(Pathfinder2D::FindPath({0, 0}, {3, 0}, 0.2f, field.Test(), route));
    EXPECT_TRUE(route.empty());
}

TEST(Pathfinder2DTest, WayRoundBeyondTheMarginIsNotFound) {
    // The wall reaches 2.4 beyond both points; the grid reaches only 2.0.
    BoxField field{{{0.95f, -2.4f, 0.1f, 4.8f}}};
    std::vector<Vec2> route;
    EXPECT_FALSE(Pathfinder2D::FindPath({0, 0}, {2, 0}, 0.2f, field.Test(), route));
    // Shorter wall, 1.8 beyond: found.
    BoxField shorter{{{0.95f, -1.8f, 0.1f, 3.6f}}};
    EXPECT_TRUE(Pathfinder2D::FindPath({0, 0}, {2, 0}, 0.2f, shorter.Test(), route));
}

TEST(Pathfinder2DTest, TwoPointRouteCountsAsNone) {
    BoxField field;
    std::vector<Vec2> route;
    EXPECT_FALSE(Pathfinder2D::FindPath({0, 0}, {0.2f, 0}, 0.2f, field.Test(), route));
    EXPECT_TRUE(route.empty());
    EXPECT_TRUE(Pathfinder2D::FindPath({0, 0}, {0.4f, 0}, 0.2f, field.Test(), route));
    EXPECT_EQ(route.size(), 3u);
}

TEST(Pathfinder2DTest, FourNeighbourModeTakesNoDiagonalSteps) {
    BoxField field;
    std::vector<Vec2> route;
    Pathfinder2D::MoveDiagonal = false;
    const bool found = Pathfinder2D::FindPath({0, 0}, {1, 1}, 0.2f, field.Test(), route);
    Pathfinder2D::MoveDiagonal = true;
    ASSERT_TRUE(found);
    EXPECT_EQ(route.size(), 11u);
    for (size_t i = 1; i < route.size(); ++i) EXPECT_NEAR(Vec2::Distance(route[i - 1], route[i]), 0.2f, 1e-5);
}

}  // namespace
}  // namespace lh
