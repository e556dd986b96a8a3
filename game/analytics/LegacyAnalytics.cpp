/*
 * Builds a row for a won level and appends it to the log SetService stored last; while that is
 * null the call returns before touching the player records.
 */
#include "game/analytics/LegacyAnalytics.h"

#include <chrono>

#include "engine/eventlog/EventLog.h"
#include "engine/serialization/Json.h"
#include "game/progress/legacy/PlayerData.h"

namespace lh {
namespace {

constexpr int kUnderwaterLevelOffset = 1000;

EventLog*& Service() {
    static EventLog* log = nullptr;
    return log;
}

}  // namespace

void LegacyAnalytics::SetService(EventLog* log) {
    Service() = log;
}

void LegacyAnalytics::EventEndLevel(int level) {
    if (!Service()) return;
    const bool underwater = PlayerData::lastOpenedLevel.world == LevelsWorlds::underwater;
    Json fields = Json::object();
    // Level 12 is written as 1012 when the last opened world is underwater, and as 12 in the
    // others, space included.
    fields["level"] = level + (underwater ? kUnderwaterLevelOffset : 0);
    EventRow row;
    row.time = std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
    row.kind = CustomKind;
    row.name = "EndLevel";
    row.fields = fields.dump();
    Service()->Append(std::move(row));
}

}  // namespace lh
