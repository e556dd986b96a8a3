// A level of each world played from its recorded solution, headless at 60 frames per second,
// through the whole game (scene, drawing, vehicle, level logic, the space joystick), from the
// level scene's first frame to its last (loading and teardown are not timed), in simulated
// seconds per wall second. The baseline is the time the game's own Box2D world spends in
// b2World::Step during the same replays: what the frames cost beyond the simulation itself is
// the gap between the two. The ours runs report it as their baselineShare, which is what
// tools/bench-report judges the pair by; the baseline runs time the step of replays of their
// own. LevelReplay is level 10 of the first world; LevelReplayUnderwater and LevelReplaySpace
// are level 4 of those worlds.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/Scene.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/scenes/LevelRun.h"

namespace {

// The repository, found from this source file's place in it.
std::filesystem::path Root() {
    return std::filesystem::path(__FILE__).parent_path().parent_path();
}

// A level with its shipped solution (`solution` names tests/solutions/<solution>.json).
lh::LevelRunOptions Level(lh::LevelsWorlds world, int level, const std::string& solution) {
    lh::LevelRunOptions o;
    o.assetsRoot = Root() / "assets";
    o.world = world;
    o.level = level;
    o.seconds = 30;
    std::ifstream in(Root() / "tests/solutions" / (solution + ".json"));
    std::ostringstream text;
    text << in.rdbuf();
    std::string error;
    lh::LevelRun::ParseInput(text.str(), o.steps, error);
    return o;
}

// One replay, timed from the end of the level scene's first frame to the end of its last.
struct Replay {
    double frameSeconds = 0, stepSeconds = 0, simulated = 0;
    bool won = false;

    explicit Replay(lh::LevelRunOptions options) {
        using Clock = std::chrono::steady_clock;
        Clock::time_point first;
        double firstStep = 0;
        auto stepSecondsOf = [](const lh::Scene& scene) {
            const lh::PhysicsWorld* world = scene.FindSystem<lh::PhysicsWorld>();
            return world ? world->StepSeconds() : 0;
        };
        // Only the first frame and the end are read: the clock is not read in the frames between.
        options.afterFrame = [&](lh::Scene& scene, int frames) {
            if (frames != 1) return;
            first = Clock::now();
            firstStep = stepSecondsOf(scene);
        };
        options.afterLastFrame = [&](lh::Scene& scene, int frames) {
            if (frames < 2) return;
            frameSeconds = std::chrono::duration<double>(Clock::now() - first).count();
            stepSeconds = stepSecondsOf(scene) - firstStep;
        };
        lh::Json report;
        lh::LevelRun::Run(options, report);
        simulated = report["seconds"].get<double>();
        won = report["won"].get<bool>();
    }
};

void Run(benchmark::State& state, const lh::LevelRunOptions& options, const std::string& solution,
         bool ours) {
    double simulated = 0, frames = 0, steps = 0;
    bool won = true;
    for (auto _ : state) {
        Replay r(options);
        state.SetIterationTime(ours ? r.frameSeconds : r.stepSeconds);
        simulated += r.simulated;
        frames += r.frameSeconds;
        steps += r.stepSeconds;
        won = won && r.won;
    }
    state.counters["simSecondsPerSecond"] = benchmark::Counter(simulated, benchmark::Counter::kIsRate);
    state.counters["baselineShare"] = frames > 0 ? steps / frames : 0;
    if (!won) state.SkipWithError(("the solution " + solution + " no longer wins").c_str());
}

void Register(const std::string& pair, lh::LevelsWorlds world, int level, const std::string& solution) {
    const lh::LevelRunOptions options = Level(world, level, solution);
    for (const bool ours : {true, false})
        benchmark::RegisterBenchmark(
            (pair + (ours ? "/ours" : "/baseline")).c_str(),
            [options, solution, ours](benchmark::State& state) { Run(state, options, solution, ours); })
            ->Unit(benchmark::kMillisecond)
            ->UseManualTime()
            ->MinTime(2);
}

[[maybe_unused]] const bool registered = [] {
    Register("LevelReplay", lh::LevelsWorlds::simple, 10, "level10");
    Register("LevelReplayUnderwater", lh::LevelsWorlds::underwater, 4, "underwater04");
    Register("LevelReplaySpace", lh::LevelsWorlds::space, 4, "space04");
    return true;
}();

}  // namespace
