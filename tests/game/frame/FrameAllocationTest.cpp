// A level played headless the way a player plays it allocates nothing from the heap in a
// steady frame: once the level has run for a second, only the frames of a stroke being drawn
// and the frames right after it ends (the line becomes a body), the frames of a button press
// or release, the half second about each of the game's own moments (an event on the bus: a
// star taken, which fades first) and the level's end (the cargo in the target: its pulses,
// the countdown and the win) may allocate.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "game/base/EventNames.h"
#include "game/scenes/LevelRun.h"
#include "tests/alloc/AllocationCounter.h"

namespace lh::alloc {
extern bool trace;
}
namespace {

using namespace lh;

constexpr int kFramesPerSecond = 60;
// How long after a stroke ends its frames may still allocate: the line becomes a body, its
// pieces are cut and its effects start.
constexpr int kStrokeSettleFrames = kFramesPerSecond / 2;
// The frames on either side of a bus event that belong to its moment.
constexpr int kMomentFrames = kFramesPerSecond / 2;

LevelRunOptions Level(int level, const std::string& solution) {
    LevelRunOptions o;
    o.assetsRoot = LINEHAUL_ASSETS_DIR;
    o.level = level;
    o.seconds = 12;
    std::ifstream in(std::filesystem::path(LINEHAUL_SOURCE_DIR) / "tests/solutions" / solution);
    std::ostringstream text;
    text << in.rdbuf();
    std::string error;
    EXPECT_TRUE(LevelRun::ParseInput(text.str(), o.steps, error)) << error;
    return o;
}

// Frames (counted as LevelRun counts them, from 1) of the input that may allocate: those of a
// stroke, from its first point to kStrokeSettleFrames after its last, and those of a button
// press or release and the frame after it.
std::vector<bool> InputFrames(const LevelRunOptions& o, int frames) {
    std::vector<bool> out(frames + 2, false);
    const std::vector<int> at = LevelRun::StepFrames(o.steps);
    auto mark = [&](int from, int to) {
        for (int f = std::max(0, from); f <= std::min(frames + 1, to); ++f) out[f] = true;
    };
    int down = -1;
    for (size_t i = 0; i < o.steps.size(); ++i) {
        switch (o.steps[i].kind) {
            case LevelInputStep::Kind::Down:
                down = at[i];
                break;
            case LevelInputStep::Kind::Up:
                if (down >= 0) mark(down, at[i] + 1 + kStrokeSettleFrames);
                down = -1;
                break;
            case LevelInputStep::Kind::Press:
            case LevelInputStep::Kind::Release:
            case LevelInputStep::Kind::Stick:
            case LevelInputStep::Kind::StickUp:
                mark(at[i], at[i] + 2);
                break;
            case LevelInputStep::Kind::Move:
                break;
        }
    }
    return out;
}

struct Counted {
    int frame;
    long allocations;
};

// The allocations of every steady frame that allocated, and how many frames were steady.
std::vector<Counted> AllocatingSteadyFrames(const LevelRunOptions& base, int& steady) {
    LevelRunOptions o = base;
    const int total = static_cast<int>(o.seconds * kFramesPerSecond);
    const std::vector<bool> input = InputFrames(o, total);
    std::vector<Counted> counted;
    counted.reserve(total + 1);
    long before = 0;
    o.afterFrame = [&](Scene&, int frame) {
        const long now = alloc::Allocations();
        counted.push_back({frame, now - before});
        before = now;
    };
    Json report;
    EXPECT_EQ(LevelRun::Run(o, report), LevelRun::Ok);
    // The game's moments, by the frame they were heard in, and the level's end.
    std::vector<bool> moments(total + 2, false);
    for (const Json& e : report["events"]) {
        const int f = static_cast<int>(std::lround(e["time"].get<double>() * kFramesPerSecond));
        const int to = e["name"] == EventNames::eOnTarget ? total + 1 : f + kMomentFrames;
        for (int k = std::max(0, f - kMomentFrames); k <= std::min(total + 1, to); ++k) moments[k] = true;
    }
    std::vector<Counted> out;
    steady = 0;
    for (const Counted& c : counted) {
        if (c.frame <= kFramesPerSecond || c.frame > total || input[c.frame] || moments[c.frame]) continue;
        ++steady;
        if (c.allocations > 0) out.push_back(c);
    }
    return out;
}

TEST(FrameAllocations, ASteadyFrameOfALevelAllocatesNothing) {
    struct Case {
        int level;
        const char* solution;
    } cases[] = {{1, "level01.json"}, {10, "level10.json"}};
    for (const Case& c : cases) {
        int steady = 0;
        const std::vector<Counted> frames = AllocatingSteadyFrames(Level(c.level, c.solution), steady);
        EXPECT_GT(steady, 2 * kFramesPerSecond) << "level " << c.level;
        std::ostringstream list;
        for (const Counted& f : frames) list << " frame " << f.frame << ": " << f.allocations << ";";
        EXPECT_TRUE(frames.empty()) << "level " << c.level << " allocated in steady frames:" << list.str();
    }
}

}  // namespace
