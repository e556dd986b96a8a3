#pragma once
// A run of the game's analytics on a fresh data directory: the catalogue attached to the local
// service, its event log and the plain store, on a headless engine whose frames last 0.5 s so
// that waits are exact. StartRun begins the next run on the same directory.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/eventlog/EventLog.h"
#include "engine/store/PlainStore.h"
#include "engine/testing/TestHarness.h"
#include "game/analytics/AnalyticsEvents.h"
#include "game/analytics/AnalyticsServices.h"
#include "game/analytics/LocalAnalyticsSdk.h"
#include "tests/engine/store/TempDir.h"

namespace lh {

class AnalyticsTest : public testing::Test {
protected:
    static constexpr float kFrameSeconds = 0.5f;
    // 2024-01-01 00:00:00 UTC in 100-ns ticks since 0001-01-01.
    static constexpr int64_t kStartTicks = 638396640000000000;

    AnalyticsTest() { StartRun(); }
    ~AnalyticsTest() override { EndRun(); }

    // Ends the current run without any notice (as a kill does) and starts the next one.
    void StartRun(bool sendingEnabled = true) {
        EndRun();
        harness = std::make_unique<TestHarness>(kFrameSeconds);
        store = std::make_unique<PlainStore>(dir.Path());
        log = std::make_unique<EventLog>(dir.Path());
        sdk = std::make_unique<LocalAnalyticsSdk>(*log, sendingEnabled, &harness->engine());
        AnalyticsEvents::Attach(Services());
    }
    void EndRun() {
        AnalyticsEvents::Detach();
        sdk.reset();
        log.reset();
        store.reset();
        harness.reset();
    }
    AnalyticsServices Services() {
        AnalyticsServices services;
        services.sdk = sdk.get();
        services.store = store.get();
        services.engine = &harness->engine();
        services.utcTicks = [this] { return utcTicks; };
        return services;
    }

    // Real time passes (whole frames of 0.5 s).
    void Wait(float seconds) { harness->AdvanceSeconds(seconds); }
    // The wall clock moves on.
    void AdvanceUtc(double seconds) { utcTicks += static_cast<int64_t>(seconds * 1e7); }

    // The rows written so far that match.
    std::vector<EventRow> Rows(std::string_view kind, std::string prefix = "") {
        log->Flush();
        std::vector<EventRow> rows;
        log->ForEach({std::string(kind), std::move(prefix)},
                     [&](const EventRow& row) { rows.push_back(row); });
        return rows;
    }
    // Names of the design events with the prefix, in order.
    std::vector<std::string> Designs(std::string prefix = "") {
        std::vector<std::string> names;
        for (const EventRow& row : Rows(LocalAnalyticsSdk::DesignKind, std::move(prefix)))
            names.push_back(row.name);
        return names;
    }
    int Count(const std::string& name) {
        int count = 0;
        for (const std::string& n : Designs(name)) count += n == name;
        return count;
    }
    // The value of the only design event of that name.
    std::optional<double> ValueOf(const std::string& name) {
        std::optional<double> value;
        int found = 0;
        for (const EventRow& row : Rows(LocalAnalyticsSdk::DesignKind, name))
            if (row.name == name) value = row.value, ++found;
        EXPECT_EQ(found, 1) << name;
        return value;
    }
    // A level of world simple from start to win, lasting `seconds`.
    void WinLevel(int level, float seconds = 1, int stars = 3, int solvedAfter = 1) {
        AnalyticsEvents::LevelStart(LevelsWorlds::simple, level);
        Wait(seconds);
        AnalyticsEvents::LevelComplete(stars, solvedAfter);
    }

    TempDir dir;
    int64_t utcTicks = kStartTicks;
    std::unique_ptr<TestHarness> harness;
    std::unique_ptr<PlainStore> store;
    std::unique_ptr<EventLog> log;
    std::unique_ptr<LocalAnalyticsSdk> sdk;
};

}  // namespace lh
