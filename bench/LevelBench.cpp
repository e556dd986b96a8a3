// Level 10 played from its recorded solution, headless at 60 frames per second, through the
// whole game (scene, drawing, vehicle, level logic), from the level scene's first frame to its
// last (loading and teardown are not timed), in simulated seconds per wall second. The
// baseline is the time the game's own Box2D world spends in b2World::Step during the same
// replay: what the frames cost beyond the simulation itself is the gap between the two.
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

constexpr int kLevel = 10;

// The repository, found from this source file's place in it.
std::filesystem::path Root() {
    return std::filesystem::path(__FILE__).parent_path().parent_path();
}

lh::LevelRunOptions Level10() {
    lh::LevelRunOptions o;
    o.assetsRoot = Root() / "assets";
    o.level = kLevel;
    o.seconds = 30;
    std::ifstream in(Root() / "tests/solutions/level10.json");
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
        options.afterFrame = [&](lh::Scene& scene, int frames) {
            const lh::PhysicsWorld* world = scene.FindSystem<lh::PhysicsWorld>();
            const double step = world ? world->StepSeconds() : 0;
            if (frames == 1) {
                first = Clock::now();
                firstStep = step;
                return;
            }
            frameSeconds = std::chrono::duration<double>(Clock::now() - first).count();
            stepSeconds = step - firstStep;
        };
        lh::Json report;
        lh::LevelRun::Run(options, report);
        simulated = report["seconds"].get<double>();
        won = report["won"].get<bool>();
    }
};

void Run(benchmark::State& state, bool ours) {
    const lh::LevelRunOptions options = Level10();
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
    state.counters["stepShare"] = frames > 0 ? steps / frames : 0;
    if (!won) state.SkipWithError("the solution of level 10 no longer wins");
}

void LevelReplayOurs(benchmark::State& state) {
    Run(state, true);
}
void LevelReplayBaseline(benchmark::State& state) {
    Run(state, false);
}

BENCHMARK(LevelReplayOurs)
    ->Name("LevelReplay/ours")
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->MinTime(2);
BENCHMARK(LevelReplayBaseline)
    ->Name("LevelReplay/baseline")
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->MinTime(2);

}  // namespace
