#pragma once
// The recorded solutions of the simple world's levels and the options to replay them with.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/base/Str.h"
#include "game/scenes/LevelRun.h"

namespace lh {

constexpr int kSolvedLevels = 20;

inline std::string SolutionText(int level) {
    std::ifstream in(
        Cat(LINEHAUL_SOURCE_DIR, "/tests/solutions/level", level < 10 ? "0" : "", level, ".json"));
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A level of the simple world with its recorded solution; the solutions end within 30 s.
inline LevelRunOptions SolutionOptions(int level) {
    LevelRunOptions o;
    o.assetsRoot = LINEHAUL_ASSETS_DIR;
    o.level = level;
    o.seconds = 30;
    std::string error;
    EXPECT_TRUE(LevelRun::ParseInput(SolutionText(level), o.steps, error)) << error;
    return o;
}

inline std::string LevelName(const ::testing::TestParamInfo<int>& info) {
    return Cat("Level", info.param);
}

}  // namespace lh
