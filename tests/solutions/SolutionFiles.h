#pragma once
// The recorded solutions of the shipped levels and the options to replay them with. A level of
// the simple world keeps its solution in tests/solutions/levelNN.json, a level of another world
// in <world>NN.json (underwater01.json); each is written from the plan beside it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/base/Str.h"
#include "game/analytics/AnalyticsEvents.h"
#include "game/base/LevelsWorldsNames.h"
#include "game/scenes/LevelRun.h"

namespace lh {

struct SolvedLevel {
    LevelsWorlds world = LevelsWorlds::simple;
    int level = 1;
};

// What a solution's file name starts with: "level" in the simple world, else the world's name.
inline std::string SolutionPrefix(LevelsWorlds world) {
    return world == LevelsWorlds::simple ? "level" : std::string(AnalyticsEvents::WorldName(world));
}

// "underwater 3", in failure messages.
inline void PrintTo(const SolvedLevel& solved, std::ostream* out) {
    *out << AnalyticsEvents::WorldName(solved.world) << ' ' << solved.level;
}

// Every level with a plan, the simple world's first, each world's by number.
inline std::vector<SolvedLevel> SolvedLevels() {
    std::vector<SolvedLevel> levels;
    const std::filesystem::path dir = std::filesystem::path(LINEHAUL_SOURCE_DIR) / "tests" / "solutions";
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        if (entry.path().extension() != ".plan") continue;
        const std::string stem = entry.path().stem().string();
        const size_t digits = stem.find_first_of("0123456789");
        if (digits == std::string::npos || digits == 0) continue;
        for (const EnumName<LevelsWorlds>& n : LevelsWorldsNames())
            if (SolutionPrefix(n.value) == stem.substr(0, digits))
                levels.push_back({n.value, std::stoi(stem.substr(digits))});
    }
    std::sort(levels.begin(), levels.end(), [](const SolvedLevel& a, const SolvedLevel& b) {
        return a.world != b.world ? a.world < b.world : a.level < b.level;
    });
    return levels;
}

inline std::vector<SolvedLevel> SolvedLevels(LevelsWorlds world) {
    std::vector<SolvedLevel> levels = SolvedLevels();
    std::erase_if(levels, [&](const SolvedLevel& s) { return s.world != world; });
    return levels;
}

inline std::string SolutionText(const SolvedLevel& solved) {
    std::ifstream in(Cat(LINEHAUL_SOURCE_DIR, "/tests/solutions/", SolutionPrefix(solved.world),
                         solved.level < 10 ? "0" : "", solved.level, ".json"));
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A shipped level with its recorded solution; the solutions end within 30 s.
inline LevelRunOptions SolutionOptions(const SolvedLevel& solved) {
    LevelRunOptions o;
    o.assetsRoot = LINEHAUL_ASSETS_DIR;
    o.world = solved.world;
    o.level = solved.level;
    o.seconds = 30;
    std::string error;
    EXPECT_TRUE(LevelRun::ParseInput(SolutionText(solved), o.steps, error)) << error;
    return o;
}

// "Simple1", "Underwater3": the world's name with a capital, then the level.
inline std::string SolvedLevelName(const ::testing::TestParamInfo<SolvedLevel>& info) {
    std::string world(AnalyticsEvents::WorldName(info.param.world));
    world[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(world[0])));
    return Cat(world, info.param.level);
}

}  // namespace lh
