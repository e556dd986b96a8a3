// Replays the recorded solution of every level of the simple world headless and expects a win.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "engine/base/Str.h"
#include "game/scenes/LevelRun.h"

using namespace lh;

namespace {

class SolutionReplay : public ::testing::TestWithParam<int> {};

std::string SolutionText(int level) {
    std::ifstream in(
        Cat(LINEHAUL_SOURCE_DIR, "/tests/solutions/level", level < 10 ? "0" : "", level, ".json"));
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

TEST_P(SolutionReplay, WinsTheLevel) {
    const int level = GetParam();
    LevelRunOptions o;
    o.assetsRoot = LINEHAUL_ASSETS_DIR;
    o.level = level;
    o.seconds = 30;
    std::string error;
    ASSERT_TRUE(LevelRun::ParseInput(SolutionText(level), o.steps, error)) << error;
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

INSTANTIATE_TEST_SUITE_P(SimpleWorld, SolutionReplay, ::testing::Range(1, 21),
                         [](const ::testing::TestParamInfo<int>& info) { return Cat("Level", info.param); });
