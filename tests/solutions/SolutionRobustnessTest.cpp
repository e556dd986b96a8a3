// Every recorded solution still wins when the player's hand is a little off: all stroke points
// moved by 0.05 units in eight directions, and every finger down, lift, button press and
// release a frame early or late, each alone and all together.
#include <gtest/gtest.h>

#include "game/scenes/InputVariants.h"
#include "game/scenes/SolutionMargin.h"
#include "tests/solutions/SolutionFiles.h"

using namespace lh;

namespace {

struct Miss {
    const char* what;
    std::vector<InputVariant> (*variants)(const std::vector<LevelInputStep>&);
};

const Miss kMisses[] = {
    {"stroke points moved by 0.05", [](const auto& steps) { return InputVariants::Nudged(steps, 0.05f); }},
    {"events moved by one frame", [](const auto& steps) { return InputVariants::Shifted(steps, 1); }},
};

class SolutionRobustness : public ::testing::TestWithParam<SolvedLevel> {};

}  // namespace

TEST_P(SolutionRobustness, WinsWhenMissedByAPlayersPrecision) {
    const LevelRunOptions o = SolutionOptions(GetParam());
    ASSERT_FALSE(o.steps.empty());
    for (const Miss& miss : kMisses) {
        const std::vector<InputVariant> variants = miss.variants(o.steps);
        ASSERT_FALSE(variants.empty()) << miss.what;
        for (const std::string& name : SolutionMargin::Losing(o, variants))
            ADD_FAILURE() << "loses: " << name;
    }
}

INSTANTIATE_TEST_SUITE_P(Shipped, SolutionRobustness, ::testing::ValuesIn(SolvedLevels()), SolvedLevelName);
