// Replays the recorded solution of every level of the simple world headless and expects a win
// with light, straight lines.
#include <gtest/gtest.h>

#include "tests/solutions/SolutionFiles.h"

using namespace lh;

namespace {

class SolutionReplay : public ::testing::TestWithParam<int> {};

}  // namespace

TEST_P(SolutionReplay, WinsTheLevel) {
    const int level = GetParam();
    const LevelRunOptions o = SolutionOptions(level);
    ASSERT_FALSE(o.steps.empty());
    Json report;
    ASSERT_EQ(LevelRun::Run(o, report), LevelRun::Ok);
    EXPECT_TRUE(report["won"].get<bool>()) << WriteJsonCompact(report["cargo"]);
    EXPECT_GE(report["lines"].size(), 1u);
    // Straight drags: the game keeps two or three points of each, the lightest lines there are.
    for (const Json& line : report["lines"]) {
        EXPECT_LE(line["points"].size(), 3u) << WriteJsonCompact(line["points"]);
        EXPECT_LE(line["mass"].get<float>(), 0.0161f);
    }
    // The first levels can be won with all five stars.
    if (level <= 5) {
        EXPECT_GE(report["stars"].get<int>(), 5);
    }
    EXPECT_GT(report["coinsGained"].get<int>(), 0);
}

INSTANTIATE_TEST_SUITE_P(SimpleWorld, SolutionReplay, ::testing::Range(1, kSolvedLevels + 1), LevelName);
