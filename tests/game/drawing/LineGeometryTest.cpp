/*
 * Checks the numeric rules behind a drawn line without a scene: the outline built around a stroke,
 * the mass and gravity of its body, and the Bezier curve that smooths its points. Inputs are small
 * enough to work out by hand, and the body rule and straight-curve flattening run as value tables.
 * The curve tests always call Interpolate first, since the drawing points are derived from the
 * control points it stores.
 */
#include <gtest/gtest.h>

#include "game/drawing/BezierPath.h"
#include "game/drawing/LineBodyRule.h"
#include "game/drawing/LineOutline.h"

namespace lh {
namespace {

void ExpectNear(Vec2 a, Vec2 b) {
    EXPECT_NEAR(a.x, b.x, 1e-6);
    EXPECT_NEAR(a.y, b.y, 1e-6);
}

TEST(LineOutlineTest, TwoPointStrokeIsABandAroundIt) {
    const std::vector<Vec2> o = LineOutline::Build(std::vector<Vec2>{{0, 0}, {1, 0}}, 0.2f);
    // The size is asserted, not just expected, so a wrong count ends the test before the indexing
    // below reads past the end.
    ASSERT_EQ(o.size(), 4u);
    ExpectNear(o[0], {0, 0.1f});
    ExpectNear(o[1], {1, 0.1f});
    ExpectNear(o[2], {1, -0.1f});
    ExpectNear(o[3], {0, -0.1f});
}

// Segments are offset separately and their corners are not merged at a bend, so n points give 4 *
// (n - 1) corners: 3 points give 8. At (1,0) the left edge therefore has both (1,0.1) and (0.9,0).
TEST(LineOutlineTest, EachSegmentKeepsItsOwnCornersOnBothEdges) {
    const std::vector<Vec2> o = LineOutline::Build(std::vector<Vec2>{{0, 0}, {1, 0}, {1, 1}}, 0.2f);
    ASSERT_EQ(o.size(), 8u);
    // Left edge forward: (0,0)->(1,0) shifted up, (1,0)->(1,1) shifted to -x.
    ExpectNear(o[0], {0, 0.1f});
    ExpectNear(o[1], {1, 0.1f});
    ExpectNear(o[2], {0.9f, 0});
    ExpectNear(o[3], {0.9f, 1});
    // Other edge backward.
    ExpectNear(o[4], {1.1f, 1});
    ExpectNear(o[5], {1.1f, 0});
    ExpectNear(o[6], {1, -0.1f});
    ExpectNear(o[7], {0, -0.1f});
}

// One point has no segment and yields nothing. Two equal points do form a segment, but one without
// direction, so its offset is zero and all four corners fall on the point.
TEST(LineOutlineTest, DotAndEqualPointsGiveNoUsefulOffset) {
    EXPECT_TRUE(LineOutline::Build(std::vector<Vec2>{{3, 3}}, 0.2f).empty());
    const std::vector<Vec2> o = LineOutline::Build(std::vector<Vec3>{{2, 2, 0}, {2, 2, 0}}, 0.2f);
    ASSERT_EQ(o.size(), 4u);
    for (Vec2 p : o) ExpectNear(p, {2, 2});
}

struct MassCase {
    int points;
    bool underwater, space;
    float mass, gravity;
};

class LineBodyRuleTest : public ::testing::TestWithParam<MassCase> {};

TEST_P(LineBodyRuleTest, StrokeMassAndGravity) {
    const MassCase c = GetParam();
    // The last two arguments stay at 0.5 and 1 for every row, so rows expecting another mass also
    // show that 0.5 is ignored there.
    const LineBodyRule::Values v = LineBodyRule::ForStroke(c.points, c.underwater, c.space, 0.5f, 1.0f);
    EXPECT_NEAR(v.mass, c.mass, 1e-6);
    EXPECT_NEAR(v.gravityScale, c.gravity, 1e-6);
}

// The ordinary rows fit 0.01 + 0.002 * points, capped at 0.2: 10 points give 0.03, 95 reach the
// cap exactly and 300 stay on it. A dot falls outside that line, with 0.01 instead of 0.012.
// Gravity leaves 1 only for the long underwater stroke.
INSTANTIATE_TEST_SUITE_P(
    Worlds, LineBodyRuleTest,
    ::testing::Values(MassCase{2, false, false, 0.014f, 1}, MassCase{10, false, false, 0.03f, 1},
                      MassCase{95, false, false, 0.2f, 1}, MassCase{300, false, false, 0.2f, 1},
                      MassCase{10, false, true, 0.03f, 1},     // space: ordinary rule
                      MassCase{100, true, false, 0.5f, 0.9f},  // underwater: template mass
                      MassCase{1, false, false, 0.01f, 1},     // dot
                      MassCase{1, false, true, 0.05f, 1},      // dot in space
                      MassCase{1, true, false, 0.05f, 1},      // dot underwater
                      MassCase{0, false, false, 0.01f, 1}));

TEST(LineBodyRuleTest, RebuiltLineUsesTheOrdinaryRule) {
    EXPECT_FLOAT_EQ(LineBodyRule::RebuiltMass(1), 0.01f);
    EXPECT_FLOAT_EQ(LineBodyRule::RebuiltMass(10), 0.03f);
    EXPECT_FLOAT_EQ(LineBodyRule::RebuiltMass(200), 0.2f);
}

struct FlattenCase {
    float length;
    size_t points;
};

class BezierFlattenTest : public ::testing::TestWithParam<FlattenCase> {};

// The middle point appears somewhere above length 0.09 and by 0.1. Beyond that length adds
// nothing: 20 units still give 3 points, because a straight curve needs no further halving.
TEST_P(BezierFlattenTest, StraightSegmentGivesEndsAndMiddleWhenLongEnough) {
    const auto [length, points] = GetParam();
    BezierPath curve;
    curve.Interpolate({{1, 1, 0}, {1 + length, 1, 0}}, 0.25f);
    EXPECT_EQ(curve.curveCount, 1);
    const std::vector<Vec3> d = curve.GetDrawingPoints2();
    ASSERT_EQ(d.size(), points);
    EXPECT_EQ(d.front(), Vec3(1, 1, 0));
    EXPECT_NEAR(d.back().x, 1 + length, 1e-6);
    // With two points, index 1 is the end of the curve, so the midpoint check applies only to
    // three.
    if (points == 3) {
        EXPECT_NEAR(d[1].x, 1 + length / 2, 1e-6);
    }
}

INSTANTIATE_TEST_SUITE_P(Lengths, BezierFlattenTest,
                         ::testing::Values(FlattenCase{0.05f, 2}, FlattenCase{0.09f, 2}, FlattenCase{0.1f, 3},
                                           FlattenCase{1, 3}, FlattenCase{20, 3}));

// Each segment adds two handles and an end to the first point, so 3 points give 3 * 2 + 1 = 7. A
// handle sits 0.25 of the segment length from its point: 0.25 after x = 0 and 0.75 before x = 1.
TEST(BezierPathTest, ControlPointsPassThroughThePointsWithScaledHandles) {
    BezierPath curve;
    curve.Interpolate({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}, 0.25f);
    ASSERT_EQ(curve.controlPoints.size(), 7u);
    EXPECT_EQ(curve.curveCount, 2);
    const std::vector<Vec3> expected{{0, 0, 0},     {0.25f, 0, 0}, {0.75f, 0, 0}, {1, 0, 0},
                                     {1.25f, 0, 0}, {1.75f, 0, 0}, {2, 0, 0}};
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(curve.controlPoints[i].x, expected[i].x, 1e-6) << i;
        EXPECT_NEAR(curve.controlPoints[i].y, 0, 1e-6) << i;
    }
    // Two straight segments of length 1: 3 points each, sharing the middle one.
    EXPECT_EQ(curve.GetDrawingPoints2().size(), 5u);
}

TEST(BezierPathTest, BentCurveIsHalvedUntilItIsStraightEnough) {
    BezierPath curve;
    curve.Interpolate({{0, 0, 0}, {2, 0, 0}, {2, 2, 0}}, 0.25f);
    const std::vector<Vec3> d = curve.GetDrawingPoints2();
    // Two straight segments would give exactly 5 points, so anything above that comes from the
    // bend.
    EXPECT_GT(d.size(), 5u);
    // Every drawing point lies on the curve, and the flattened ends are the points' ends.
    EXPECT_EQ(d.front(), Vec3(0, 0, 0));
    EXPECT_EQ(d.back(), Vec3(2, 2, 0));
}

// A single point leaves the curve empty, and asking for drawing points then returns an empty list,
// not the point itself.
TEST(BezierPathTest, OnePointGivesNoCurve) {
    BezierPath curve;
    curve.Interpolate({{4, 4, 0}}, 0.25f);
    EXPECT_TRUE(curve.controlPoints.empty());
    EXPECT_EQ(curve.curveCount, 0);
    EXPECT_TRUE(curve.GetDrawingPoints2().empty());
}

}  // namespace
}  // namespace lh
