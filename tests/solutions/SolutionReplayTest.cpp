// Replays the recorded solution of every shipped level headless and expects a win with light,
// straight lines.
#include <gtest/gtest.h>

#include "tests/solutions/SolutionFiles.h"

using namespace lh;

namespace {

class SolutionReplay : public ::testing::TestWithParam<SolvedLevel> {};

}  // namespace

TEST_P(SolutionReplay, WinsTheLevel) {
    const LevelRunOptions o = SolutionOptions(GetParam());
    ASSERT_FALSE(o.steps.empty());
    Json report;
    ASSERT_EQ(LevelRun::Run(o, report), LevelRun::Ok);
    EXPECT_TRUE(report["won"].get<bool>()) << WriteJsonCompact(report["cargo"]);
    EXPECT_GE(report["lines"].size(), 1u);
    // Straight drags: the game keeps two or three points of each, the lightest lines there are
    // (under water every line weighs what its template does).
    for (const Json& line : report["lines"]) {
        EXPECT_LE(line["points"].size(), 3u) << WriteJsonCompact(line["points"]);
        if (o.world != LevelsWorlds::underwater) {
            EXPECT_LE(line["mass"].get<float>(), 0.0161f);
        }
    }
    // The first levels of a world can be won with all five stars.
    if (o.level <= 5) {
        EXPECT_GE(report["stars"].get<int>(), 5);
    }
    EXPECT_GT(report["coinsGained"].get<int>(), 0);
}

INSTANTIATE_TEST_SUITE_P(Shipped, SolutionReplay, ::testing::ValuesIn(SolvedLevels()), SolvedLevelName);

// Every level a world offers on its slider has a recorded solution to replay.
TEST(SolutionFiles, EveryOfferedLevelHasASolution) {
    std::ifstream file(Cat(LINEHAUL_ASSETS_DIR, "/settings/GameLevelsSettings.json"));
    std::ostringstream text;
    text << file.rdbuf();
    Json settings;
    ASSERT_TRUE(ParseJson(text.str(), settings));
    const std::vector<SolvedLevel> solved = SolvedLevels();
    for (const Json& world : settings["WorldLevelsSettings"]) {
        LevelsWorlds id = LevelsWorlds::Undefined;
        for (const EnumName<LevelsWorlds>& n : LevelsWorldsNames())
            if (n.name == world["World"].get<std::string>()) id = n.value;
        for (int level = world["FromLevelNumber"].get<int>(); level <= world["ToLevelNumber"].get<int>();
             ++level)
            EXPECT_TRUE(std::any_of(solved.begin(), solved.end(),
                                    [&](const SolvedLevel& s) { return s.world == id && s.level == level; }))
                << world["World"].get<std::string>() << " level " << level << " has no plan";
    }
}
