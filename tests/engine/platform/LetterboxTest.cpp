/*
 * Checks how a fixed-aspect frame is fitted into a window and how window points map to logical
 * ones, then how arbitrary finger ids become small slots. The letterbox cases share one
 * parameterised test that compares the frame and maps its corners and centre. The finger test is a
 * single sequence in which each result depends on the calls before it.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "engine/platform/FingerIds.h"
#include "engine/platform/Letterbox.h"

using namespace lh;

namespace {

struct BoxCase {
    const char* name;
    Vec2 window;
    Rect frame;
};
// Names the case in test listings.
void PrintTo(const BoxCase& c, std::ostream* os) {
    *os << c.name;
}

class LetterboxTest : public ::testing::TestWithParam<BoxCase> {};

TEST_P(LetterboxTest, FrameKeepsTheAspectAndCornersMapToTheLogicalCorners) {
    const BoxCase& c = GetParam();
    Letterbox box({1920, 1080}, c.window);
    EXPECT_EQ(box.FrameInWindow(), c.frame) << c.name;
    // Window y runs down, logical y runs up.
    Vec2 topLeft = box.ToLogical({c.frame.x, c.frame.y});
    Vec2 bottomRight = box.ToLogical({c.frame.x + c.frame.w, c.frame.y + c.frame.h});
    EXPECT_NEAR(topLeft.x, 0, 1e-3f);
    EXPECT_NEAR(topLeft.y, 1080, 1e-3f);
    EXPECT_NEAR(bottomRight.x, 1920, 1e-3f);
    EXPECT_NEAR(bottomRight.y, 0, 1e-3f);
    Vec2 centre = box.NormalizedToLogical({0.5f, 0.5f});
    EXPECT_NEAR(centre.x, 960, 1e-3f);
    EXPECT_NEAR(centre.y, 540, 1e-3f);
}

// The smaller of the two scales wins. For 1280x1000 they are 1280/1920 = 0.667 and 1000/1080 =
// 0.926, so the frame is 1280x720 and (1000 - 720) / 2 = 140 remains above and below. Tests are
// named by index because the readable names hold spaces and colons, which test names may not.
INSTANTIATE_TEST_SUITE_P(
    Windows, LetterboxTest,
    ::testing::Values(BoxCase{"same aspect", {1280, 720}, {0, 0, 1280, 720}},
                      BoxCase{"too wide: bars left and right", {1600, 720}, {160, 0, 1280, 720}},
                      BoxCase{"too tall: bars above and below", {1280, 1000}, {0, 140, 1280, 720}}),
    [](const auto& info) { return std::to_string(info.index); });

TEST(LetterboxTest, PointsOnTheBarsFallOutsideTheFrame) {
    Letterbox box({1920, 1080}, {1600, 720});
    // Points are not clamped: (10 - 160) * 1.5 = -225, and 1590 gives 2145.
    EXPECT_LT(box.ToLogical({10, 360}).x, 0);
    EXPECT_GT(box.ToLogical({1590, 360}).x, 1920);
}

TEST(FingerIdsTest, IdsAreSmallStableAndReused) {
    FingerIds ids;
    EXPECT_EQ(ids.Down(9000), 0);
    EXPECT_EQ(ids.Down(-5), 1);
    EXPECT_EQ(ids.Down(9000), 0);
    EXPECT_EQ(ids.Find(-5), 1);
    EXPECT_EQ(ids.Up(9000), 0);
    EXPECT_EQ(ids.Find(9000), -1);
    // 9000 gave slot 0 back, so 77 takes it; slot 1 is still held by -5, so 78 gets 2.
    EXPECT_EQ(ids.Down(77), 0);
    EXPECT_EQ(ids.Down(78), 2);
    EXPECT_EQ(ids.Up(12345), -1);
}

}  // namespace
