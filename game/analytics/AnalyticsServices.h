#pragma once
// What the event catalogue works with during a run: the analytics service, the plain preference
// store of its one-time keys, the engine for its clocks and active scene, and configuration.
#include <cstdint>
#include <functional>
#include <string>

namespace lh {

class Engine;
class IAnalyticsSdk;
class PlainStore;

struct AnalyticsServices {
    IAnalyticsSdk* sdk = nullptr;
    PlainStore* store = nullptr;
    Engine* engine = nullptr;
    // The ad network's short name reported with ad events.
    std::string adSdkName = "house";
    // UTC now as 100-nanosecond ticks since 0001-01-01; the system clock when empty.
    std::function<int64_t()> utcTicks;
};

}  // namespace lh
