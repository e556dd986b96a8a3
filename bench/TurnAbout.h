#pragma once
// Both sides of a pair in every iteration, `runs` runs each, the one going first taking turns,
// so a slow spell of the machine falls on both alike. The iteration's time is ours or the
// baseline's (`timeOurs`), per run; the counter "baselineShare" (the baseline's time over ours,
// summed over the iterations) is what tools/bench-report judges the pair by. The benchmark is
// registered with UseManualTime. Runs of a few microseconds go in batches, so the clock reads
// around them stay small beside them.
#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <string>

namespace lh::bench {

template <class Ours, class Baseline>
void TurnAbout(benchmark::State& state, bool timeOurs, Ours&& ours, Baseline&& baseline, int runs = 1) {
    using Clock = std::chrono::steady_clock;
    auto timed = [runs](auto& run) {
        const Clock::time_point start = Clock::now();
        for (int i = 0; i < runs; ++i) run();
        return std::chrono::duration<double>(Clock::now() - start).count() / runs;
    };
    double oursSeconds = 0, baselineSeconds = 0;
    bool oursFirst = true;
    for (auto _ : state) {
        double o = 0, b = 0;
        if (oursFirst) {
            o = timed(ours);
            b = timed(baseline);
        } else {
            b = timed(baseline);
            o = timed(ours);
        }
        oursSeconds += o;
        baselineSeconds += b;
        state.SetIterationTime(timeOurs ? o : b);
        oursFirst = !oursFirst;
    }
    state.counters["baselineShare"] = oursSeconds > 0 ? baselineSeconds / oursSeconds : 0;
}

// Registers PAIR/ours and PAIR/baseline on manual time, each calling run(state, ours); a
// positive `iterations` fixes their count.
inline void RegisterPair(const std::string& pair, std::function<void(benchmark::State&, bool)> run,
                         benchmark::TimeUnit unit, int iterations = 0) {
    for (const bool ours : {true, false}) {
        benchmark::internal::Benchmark* b =
            benchmark::RegisterBenchmark((pair + (ours ? "/ours" : "/baseline")).c_str(),
                                         [run, ours](benchmark::State& state) { run(state, ours); });
        b->Unit(unit)->UseManualTime();
        if (iterations > 0) b->Iterations(iterations);
    }
}

}  // namespace lh::bench
