// Replays the recorded solution of every level of the simple world headless and expects a win.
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
    // The first levels can be won with all five stars.
    if (level <= 5) {
        EXPECT_GE(report["stars"].get<int>(), 5);
    }
    EXPECT_GT(report["coinsGained"].get<int>(), 0);
}

INSTANTIATE_TEST_SUITE_P(SimpleWorld, SolutionReplay, ::testing::Range(1, kSolvedLevels + 1), LevelName);
