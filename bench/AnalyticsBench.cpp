// One design event as the game sends it (catalogue text helpers, the local service's checks and
// its queued row), and the frame's write of the queued rows in one transaction.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/eventlog/EventLog.h"
#include "engine/store/PlainStore.h"
#include "game/analytics/AnalyticsEvents.h"
#include "game/analytics/AnalyticsServices.h"
#include "game/analytics/LocalAnalyticsSdk.h"

namespace {

// Events a busy frame sends; the queue is written after each such frame.
constexpr int kEventsPerFrame = 10;
// The event benchmark writes its queue (untimed) this seldom, so pausing the clock costs little.
constexpr int kEventsPerUntimedFlush = 1000;

struct Fixture {
    Fixture() {
        std::string pattern = (std::filesystem::temp_directory_path() / "linehaul-bench-XXXXXX").string();
        dir = ::mkdtemp(pattern.data()) ? pattern : "";
        store = std::make_unique<lh::PlainStore>(dir);
        log = std::make_unique<lh::EventLog>(dir);
        sdk = std::make_unique<lh::LocalAnalyticsSdk>(*log, true, &engine);
        lh::AnalyticsServices services;
        services.sdk = sdk.get();
        services.store = store.get();
        services.engine = &engine;
        lh::AnalyticsEvents::Attach(services);
        lh::AnalyticsEvents::Initialize();
        log->Flush();
    }
    ~Fixture() {
        lh::AnalyticsEvents::Detach();
        sdk.reset();
        log.reset();
        store.reset();
        std::error_code ignored;
        std::filesystem::remove_all(dir, ignored);
    }
    std::string dir;
    lh::Engine engine;
    std::unique_ptr<lh::PlainStore> store;
    std::unique_ptr<lh::EventLog> log;
    std::unique_ptr<lh::LocalAnalyticsSdk> sdk;
};

void AnalyticsDesignEvent(benchmark::State& state) {
    Fixture f;
    int sent = 0;
    for (auto _ : state) {
        lh::AnalyticsEvents::Click("Lobby", "Start");
        if (++sent % kEventsPerUntimedFlush == 0) {
            state.PauseTiming();
            f.log->Flush();
            state.ResumeTiming();
        }
    }
}
BENCHMARK(AnalyticsDesignEvent)->Repetitions(5)->ReportAggregatesOnly(true);

void AnalyticsFrameFlush(benchmark::State& state) {
    Fixture f;
    for (auto _ : state) {
        state.PauseTiming();
        for (int i = 0; i < kEventsPerFrame; ++i) lh::AnalyticsEvents::Click("Lobby", "Start");
        state.ResumeTiming();
        f.sdk->Tick();
    }
    state.counters["rows"] = kEventsPerFrame;
}
BENCHMARK(AnalyticsFrameFlush)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
