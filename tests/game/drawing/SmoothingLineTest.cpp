/*
 * Checks how SmoothingLine rounds a corner by putting extra points after it, in short steps that
 * turn towards the outgoing leg, while the input points stay as they are. The cases cover the
 * number of points per angle, the side of the turn, a full reversal, repeated points, inputs too
 * short to have a corner and the 3D form. The helpers Rotate and Direction are checked on their
 * own.
 */
#include "game/drawing/SmoothingLine.h"

#include <gtest/gtest.h>

#include <cmath>

namespace lh {
namespace {

// Three points with a corner of `degrees` at the middle one, turning left (or right).
std::vector<Vec2> Corner(float degrees, bool left = true) {
    // The first leg runs along +x, so the angle of the second leg is the corner itself: 90 degrees
    // ends at (1, 1) to the left and (1, -1) to the right.
    const float a = degrees * kDeg2Rad * (left ? 1 : -1);
    return {{0, 0}, {1, 0}, {1 + std::cos(a), std::sin(a)}};
}

struct CornerCase {
    float degrees;
    int inserted;
};

class SmoothingCornerTest : public ::testing::TestWithParam<CornerCase> {};

// The count is the angle divided by 30, rounded down, except that 33 degrees still gives none: 59
// gives 1, 61 gives 2 and 135 gives 4.
TEST_P(SmoothingCornerTest, InsertsOnePointPerThirtyDegreesAboveThirtyThree) {
    const auto [degrees, inserted] = GetParam();
    const std::vector<Vec2> in = Corner(degrees);
    const std::vector<Vec2> out = SmoothingLine::Smothing(in);
    ASSERT_EQ(out.size(), in.size() + inserted);
    EXPECT_EQ(out.front(), in[0]);
    EXPECT_EQ(out[1], in[1]);
    EXPECT_EQ(out.back(), in[2]);
}

INSTANTIATE_TEST_SUITE_P(Angles, SmoothingCornerTest,
                         ::testing::Values(CornerCase{10, 0}, CornerCase{33, 0}, CornerCase{34, 1},
                                           CornerCase{59, 1}, CornerCase{61, 2}, CornerCase{90, 3},
                                           CornerCase{135, 4}, CornerCase{180, 6}));

TEST(SmoothingLineTest, RightAngleGetsAQuarterTurnOfSmallSteps) {
    const std::vector<Vec2> out = SmoothingLine::Smothing(std::vector<Vec2>{{0, 0}, {1, 0}, {1, 1}});
    ASSERT_EQ(out.size(), 6u);
    // Each step turns the direction 30 degrees further left and moves 0.005.
    Vec2 dir{1, 0}, p{1, 0};
    // The first step goes to about (1.00433, 0.0025). The third heads at 90 degrees, which is
    // already the direction of the outgoing leg.
    for (int k = 0; k < 3; ++k) {
        dir = dir.Rotated(30);
        p = p + dir * 0.005f;
        EXPECT_NEAR(out[2 + k].x, p.x, 1e-6);
        EXPECT_NEAR(out[2 + k].y, p.y, 1e-6);
        EXPECT_NEAR(Vec2::Distance(out[1 + k], out[2 + k]), 0.005f, 1e-6);
    }
}

TEST(SmoothingLineTest, RightTurnStepsClockwise) {
    const std::vector<Vec2> out = SmoothingLine::Smothing(std::vector<Vec2>{{0, 0}, {1, 0}, {1, -1}});
    ASSERT_EQ(out.size(), 6u);
    EXPECT_LT(out[2].y, 0);
    EXPECT_LT(out[4].y, out[3].y);
}

TEST(SmoothingLineTest, ReversalTurnsClockwiseSixTimes) {
    const std::vector<Vec2> out = SmoothingLine::Smothing(std::vector<Vec2>{{0, 0}, {1, 0}, {0, 0}});
    // Half a turn takes six steps of 30 degrees, on top of the three input points.
    ASSERT_EQ(out.size(), 9u);
    // The cross product is 0, which counts as a right turn: the first step bends downwards.
    EXPECT_LT(out[2].y, 0);
    // The first step is only 30 degrees off +x, so it runs past the corner before turning back.
    EXPECT_GT(out[2].x, 1);
}

TEST(SmoothingLineTest, EqualConsecutivePointsInsertNothing) {
    // The repeated point makes a leg of zero length, which has no direction to measure a turn
    // from, so nothing is inserted although the path bends by 90 degrees.
    const std::vector<Vec2> in{{0, 0}, {1, 0}, {1, 0}, {1, 1}};
    EXPECT_EQ(SmoothingLine::Smothing(in).size(), in.size());
}

TEST(SmoothingLineTest, FewerThanThreePointsComeBackUnchanged) {
    EXPECT_TRUE(SmoothingLine::Smothing(std::vector<Vec2>{}).empty());
    const std::vector<Vec2> two{{0, 0}, {5, 5}};
    EXPECT_EQ(SmoothingLine::Smothing(two), two);
}

TEST(SmoothingLineTest, ThreeDimensionalFormKeepsInputZAndGivesInsertedPointsZero) {
    const std::vector<Vec3> out = SmoothingLine::Smothing(std::vector<Vec3>{{0, 0, 2}, {1, 0, 3}, {1, 1, 4}});
    ASSERT_EQ(out.size(), 6u);
    EXPECT_EQ(out[0].z, 2);
    EXPECT_EQ(out[1].z, 3);
    EXPECT_EQ(out[2].z, 0);
    EXPECT_EQ(out[5].z, 4);
}

TEST(SmoothingLineTest, RotateAndDirection) {
    const Vec2 r = SmoothingLine::Rotate({1, 0}, 90);
    EXPECT_NEAR(r.x, 0, 1e-6);
    EXPECT_NEAR(r.y, 1, 1e-6);
    // The offset (0, 3) comes back with length 1.
    EXPECT_EQ(SmoothingLine::Direction({1, 1}, {1, 4}), Vec2(0, 1));
}

}  // namespace
}  // namespace lh
