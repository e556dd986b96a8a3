/*
 * Turns analytics calls into rows of the event log. An event method first asks Ready, then applies
 * its own rules for ids, parts or listed names where it has them, and ends in Record, which adds
 * the time, session and dimension. Initialize has to come before the events, while the dimension
 * may be set earlier. The log is flushed from Tick, from the engine's pause and quit events and
 * from the destructor.
 */
#include "game/analytics/LocalAnalyticsSdk.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>

#include "engine/base/Str.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/eventlog/EventLog.h"
#include "engine/serialization/Json.h"

namespace lh {
namespace {

constexpr size_t kMaxIdParts = 5;
constexpr size_t kMaxPartLength = 64;

bool IsIdChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '!' ||
           c == '(' || c == ')' || c == '-' || c == '.' || c == '_' || c == '?';
}

// One to five ':'-separated parts, each 1 to 64 of the characters the service accepts.
bool IsValidEventId(std::string_view id) {
    size_t parts = 0;
    size_t start = 0;
    while (true) {
        // In the last part find gives npos, which min turns into the id's size. For "a:" the
        // second round starts at the size, gets an empty part and refuses the id.
        const size_t end = std::min(id.find(':', start), id.size());
        const std::string_view part = id.substr(start, end - start);
        // The count is raised last, once the part has passed, so a sixth good part makes 6 > 5 and
        // fails.
        if (part.empty() || part.size() > kMaxPartLength ||
            !std::all_of(part.begin(), part.end(), IsIdChar) || ++parts > kMaxIdParts)
            return false;
        if (end == id.size()) return true;
        start = end + 1;
    }
}

bool Contains(const std::vector<std::string>& list, std::string_view value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

double UtcSeconds() {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

// Two random draws fill the upper and lower 32 bits, and the clock in milliseconds is mixed in.
// The zero-padded result has 16 hex digits, so the buffer holds 17 with the terminator.
std::string NewSessionId() {
    std::random_device random;
    const uint64_t bits = (uint64_t(random()) << 32) ^ random() ^ uint64_t(UtcSeconds() * 1000);
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(bits));
    return text;
}

std::string FieldsText(const AnalyticsFields& fields) {
    Json object = Json::object();
    for (const AnalyticsField& field : fields)
        std::visit([&](const auto& value) { object[field.key] = value; }, field.value);
    return object.dump();
}

}  // namespace

LocalAnalyticsSdk::LocalAnalyticsSdk(EventLog& log, bool sendingEnabled, Engine* engine)
    : _log(log), _engine(engine), _sendingEnabled(sendingEnabled) {
    if (!_engine) return;
    // Both handlers capture this, so their ids are kept and the destructor removes them before the
    // object goes away. The paused flag is also sent as false, which needs no flush.
    _pausedHandler = _engine->Paused.Add([this](bool paused) {
        if (paused) _log.Flush();
    });
    _quittingHandler = _engine->Quitting.Add([this] { _log.Flush(); });
}

LocalAnalyticsSdk::~LocalAnalyticsSdk() {
    if (_engine) {
        _engine->Paused.Remove(_pausedHandler);
        _engine->Quitting.Remove(_quittingHandler);
    }
    _log.Flush();
}

void LocalAnalyticsSdk::Initialize() {
    _initialized = true;
    // The id has to be set before the Init row is recorded, or that row would carry an empty or
    // earlier one. A second call starts another session but keeps the dimension.
    _session = NewSessionId();
    if (_settings.submitInitEvent) Record(SdkKind, "Init", std::nullopt, "{}");
}

void LocalAnalyticsSdk::SetCustomDimension01(std::string_view value) {
    // An empty list in the settings accepts any value; with a filled one, a refused value leaves
    // the earlier dimension in force.
    if (!_settings.customDimensions01.empty() && !Contains(_settings.customDimensions01, value)) {
        Log::Warning(
            Cat("Analytics: custom dimension 01 value '", value, "' is not in the settings; ignored"));
        return;
    }
    _dimension = value;
}

void LocalAnalyticsSdk::DesignEvent(std::string_view eventId) {
    DesignRow(eventId, std::nullopt);
}

void LocalAnalyticsSdk::DesignEvent(std::string_view eventId, float value) {
    DesignRow(eventId, value);
}

// Both overloads meet here; nullopt keeps an event without a value apart from one whose value is
// 0.
void LocalAnalyticsSdk::DesignRow(std::string_view eventId, std::optional<double> value) {
    if (!Ready("design event")) return;
    if (!IsValidEventId(eventId)) {
        Log::Warning(Cat("Analytics: design event id '", eventId, "' is not valid; dropped"));
        return;
    }
    Record(DesignKind, std::string(eventId), value, "{}");
}

void LocalAnalyticsSdk::ProgressionEvent(ProgressionStatus status, std::string_view part1,
                                         std::string_view part2, std::string_view part3,
                                         std::optional<int> score, const AnalyticsFields& fields) {
    if (!Ready("progression event")) return;
    // Empty parts are left out of the name, so a third part without a second would slide into its
    // place: "a", "", "c" would read like "a", "c".
    if (part1.empty() || (part2.empty() && !part3.empty())) {
        Log::Warning(
            Cat("Analytics: progression event '", part1, ":", part2, ":", part3, "' lacks a part; dropped"));
        return;
    }
    std::string name = Cat(NameOf(status), ":", part1);
    if (!part2.empty()) name += Cat(":", part2);
    if (!part3.empty()) name += Cat(":", part3);
    Record(ProgressionKind, std::move(name), score ? std::optional<double>(*score) : std::nullopt,
           FieldsText(fields));
}

void LocalAnalyticsSdk::ResourceEvent(ResourceFlowType flow, std::string_view currency, float amount,
                                      std::string_view itemType, std::string_view itemId) {
    if (!Ready("resource event")) return;
    // Unlike the dimension's list, an empty list here refuses every event. The item id is not
    // checked.
    if (!Contains(_settings.resourceCurrencies, currency) ||
        !Contains(_settings.resourceItemTypes, itemType)) {
        Log::Warning(Cat("Analytics: resource event with currency '", currency, "' and item type '", itemType,
                         "' names one the settings do not list; dropped"));
        return;
    }
    Record(ResourceKind, Cat(NameOf(flow), ":", currency, ":", itemType, ":", itemId), amount, "{}");
}

void LocalAnalyticsSdk::AdEvent(AdAction action, AdType type, std::string_view sdkName,
                                std::string_view placement) {
    AdRow(action, type, sdkName, placement, std::nullopt);
}

void LocalAnalyticsSdk::AdEvent(AdAction action, AdType type, std::string_view sdkName,
                                std::string_view placement, AdError error) {
    AdRow(action, type, sdkName, placement, error);
}

void LocalAnalyticsSdk::AdRow(AdAction action, AdType type, std::string_view sdkName,
                              std::string_view placement, std::optional<AdError> error) {
    if (!Ready("ad event")) return;
    Json fields = Json::object();
    // The error goes into the fields, so the name keeps the same form with or without one.
    if (error) fields["error"] = NameOf(*error);
    Record(AdKind, Cat(NameOf(action), ":", NameOf(type), ":", sdkName, ":", placement), std::nullopt,
           fields.dump());
}

void LocalAnalyticsSdk::HandOverAdImpressions(AdType type, std::string_view adUnitId) {
    if (!Ready("ad impression hand-over")) return;
    Json fields = Json::object();
    fields["adType"] = NameOf(type);
    Record(ImpressionKind, std::string(adUnitId), std::nullopt, fields.dump());
}

void LocalAnalyticsSdk::Tick() {
    _log.Flush();
}

bool LocalAnalyticsSdk::Ready(std::string_view what) const {
    if (!_initialized) Log::Warning(Cat("Analytics: ", what, " before the service started; dropped"));
    return _initialized;
}

void LocalAnalyticsSdk::Record(std::string_view kind, std::string name, std::optional<double> value,
                               std::string fields) {
    // Tested only after the callers' checks, so a refused event still logs its warning while
    // sending is off.
    if (!_sendingEnabled) return;
    EventRow row;
    // The time is taken at the call, not at the flush, so rows that wait keep the moment of their
    // event.
    row.time = UtcSeconds();
    row.session = _session;
    row.kind = kind;
    row.name = std::move(name);
    row.value = value;
    row.fields = std::move(fields);
    row.dimension = _dimension;
    _log.Append(std::move(row));
}

}  // namespace lh
