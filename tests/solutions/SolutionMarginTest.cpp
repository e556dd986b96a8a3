// The margin report of tools/replay-solution: how far a solution may be missed and still win.
#include "game/scenes/SolutionMargin.h"

#include <gtest/gtest.h>

#include "tests/solutions/SolutionFiles.h"

using namespace lh;

TEST(SolutionMargin, ASolutionWinsEveryVariantAtAPlayersPrecision) {
    const Json margin = SolutionMargin::Measure(SolutionOptions({LevelsWorlds::simple, 1}));
    EXPECT_GE(margin["nudge"].get<float>(), SolutionMargin::NudgeStep - 1e-6f);
    EXPECT_GE(margin["frames"].get<int>(), 1);
    EXPECT_EQ(margin["nudged"], 8);
    EXPECT_EQ(margin["nudgedWins"], margin["nudged"]);
    EXPECT_EQ(margin["shiftedWins"], margin["shifted"]);
    EXPECT_TRUE(margin["losing"].empty()) << WriteJsonCompact(margin["losing"]);
}

TEST(SolutionMargin, AnInputThatLosesHasNoMarginAndNamesEveryVariant) {
    // Driving left only, without the bridge the first level needs.
    LevelRunOptions o = SolutionOptions({LevelsWorlds::simple, 1});
    o.seconds = 8;
    o.steps.assign(2, LevelInputStep{});
    o.steps[0] = {.at = 0.5f, .kind = LevelInputStep::Kind::Press};
    o.steps[1] = {.at = 4.0f, .kind = LevelInputStep::Kind::Release};
    const Json margin = SolutionMargin::Measure(o);
    EXPECT_EQ(margin["nudge"], 0.0f);
    EXPECT_EQ(margin["frames"], 0);
    EXPECT_EQ(margin["nudgedWins"], 0);
    // The press and the release, each earlier and later, and the four moves of both.
    EXPECT_EQ(margin["shifted"], 8);
    EXPECT_EQ(margin["shiftedWins"], 0);
    ASSERT_EQ(margin["losing"].size(), 16u);
    EXPECT_EQ(margin["losing"][0], "nudged 0.05 at 0 degrees");
    EXPECT_EQ(margin["losing"][8], "press 1 earlier by 1 frame");
}
