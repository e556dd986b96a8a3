#pragma once
// The one event of the older game, sent through the engine's own event log rather than the
// analytics service: "EndLevel" with the field "level".
#include <string_view>

namespace lh {

class EventLog;

class LegacyAnalytics {
public:
    // Row kind of the event in the log.
    static constexpr std::string_view CustomKind = "custom";

    // The log the event goes to; null (the default, or analytics switched off) sends nothing.
    // It must outlive its use.
    static void SetService(EventLog* log);
    // A won level: the level number, plus 1000 when the older records' current world is
    // underwater.
    static void EventEndLevel(int level);
};

}  // namespace lh
