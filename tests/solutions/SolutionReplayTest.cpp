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

namespace {

Json SettingsFile(const char* name) {
    std::ifstream file(Cat(LINEHAUL_ASSETS_DIR, "/settings/", name, ".json"));
    std::ostringstream text;
    text << file.rdbuf();
    Json settings;
    EXPECT_TRUE(ParseJson(text.str(), settings)) << name;
    return settings;
}

}  // namespace

// Every level a world offers on its slider has a recorded solution to replay.
TEST(SolutionFiles, EveryOfferedLevelHasASolution) {
    const Json settings = SettingsFile("GameLevelsSettings");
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

// Each world opens with stars the worlds opening before it can give: the solutions win with one
// line, five stars a level.
TEST(SolutionFiles, TheStarsToOpenEachWorldCanBeEarned) {
    const Json levels = SettingsFile("GameLevelsSettings");
    const Json worlds = SettingsFile("WorldsSettings");
    std::vector<std::pair<int, std::string>> thresholds;
    for (const Json& world : worlds["Worlds"])
        thresholds.emplace_back(world.value("StarsToOpen", 0), world["World"].get<std::string>());
    std::sort(thresholds.begin(), thresholds.end());
    int earnable = 0;
    for (const auto& [stars, name] : thresholds) {
        EXPECT_LE(stars, earnable) << name << " needs more stars than the worlds before it give";
        for (const Json& world : levels["WorldLevelsSettings"])
            if (world["World"] == name)
                earnable += 5 * std::max(0, world["ToLevelNumber"].get<int>() -
                                                world["FromLevelNumber"].get<int>() + 1);
    }
}
