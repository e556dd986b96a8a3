/*
 * Condenses the recorded event logs of one or more installs into one set of figures and renders
 * them as a text report or as JSON. Read clears the object, gathers raw samples and counts from
 * each log it can open into local containers, and reduces them only after the last log, so the
 * medians cover all installs together. Text and JsonText just format the members Read filled,
 * which is why Read comes first. Event names are split at colons and their parts taken by
 * position, so the lookups depend on the id layout the event catalogue writes.
 */
#include "game/analytics/AnalyticsSummary.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>
#include <tuple>

#include "engine/base/Str.h"
#include "engine/core/Log.h"
#include "engine/eventlog/EventLog.h"
#include "engine/serialization/Json.h"
#include "game/analytics/AnalyticsEvents.h"
#include "game/analytics/LocalAnalyticsSdk.h"
#include "game/base/LevelsWorldsNames.h"

namespace lh {
namespace {

// Must stay equal to the prefix AnalyticsEvents::LevelId writes, or the level rows are skipped.
constexpr std::string_view kLevelIdPrefix = "level_";

// The parts are views into `text`, which must outlive them. Empty parts are kept so that positions
// hold: "a::b" gives three parts, and an empty text gives one empty part.
std::vector<std::string_view> Split(std::string_view text) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (true) {
        const size_t end = text.find(':', start);
        parts.push_back(
            text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

// The part of a ':'-separated name at `index`, or empty.
std::string Part(std::string_view name, size_t index) {
    const std::vector<std::string_view> parts = Split(name);
    return index < parts.size() ? std::string(parts[index]) : std::string();
}

// Takes its own copy because it sorts. An even count averages the middle two: 10, 20, 30, 40 gives
// 25, while 10, 20, 40 gives 20.
double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const size_t mid = values.size() / 2;
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

AnalyticsSummary::Lengths LengthsOf(const std::vector<double>& seconds) {
    AnalyticsSummary::Lengths lengths;
    lengths.count = static_cast<int>(seconds.size());
    lengths.medianSeconds = Median(seconds);
    // The empty check comes first because max_element would return end(), which must not be
    // dereferenced.
    lengths.longestSeconds = seconds.empty() ? 0 : *std::max_element(seconds.begin(), seconds.end());
    return lengths;
}

// Worlds in their game order, unknown names after them.
int WorldOrder(std::string_view world) {
    int order = 0;
    for (const EnumName<LevelsWorlds>& entry : LevelsWorldsNames()) {
        if (entry.name == world) return order;
        ++order;
    }
    // Unknown worlds all share this order, one past the last known; the world name in the level
    // key then tells them apart.
    return order;
}

int FieldInt(const Json& fields, const char* key) {
    const auto it = fields.find(key);
    // A missing or non-numeric field gives 0, and that 0 enters the medians as a sample.
    return it != fields.end() && it->is_number() ? it->get<int>() : 0;
}

template <class Map>
std::vector<AnalyticsSummary::Count> Counts(const Map& map) {
    std::vector<AnalyticsSummary::Count> out;
    for (const auto& [name, count] : map) out.push_back({name, count});
    return out;
}

std::vector<AnalyticsSummary::Amount> Amounts(const std::map<std::string, double>& map) {
    std::vector<AnalyticsSummary::Amount> out;
    for (const auto& [name, amount] : map) out.push_back({name, amount});
    return out;
}

// Per name of the resource rows with this prefix, the summed amount by item type (part 3).
void AddByItemType(const EventLog& log, const std::string& prefix, std::map<std::string, double>& out) {
    // Index 2 counts from zero: in "Source:coins:Level:x" it is "Level". Names that differ only in
    // the item id add up in one entry, across installs too.
    for (const EventLog::NameTotal& total :
         log.TotalsByName({std::string(LocalAnalyticsSdk::ResourceKind), prefix}))
        out[Part(total.name, 2)] += total.valueSum;
}

// Whole numbers without a fraction, others with one decimal.
std::string Number(double value) {
    char text[32];
    // 12.0 prints as "12" and 12.5 as "12.5"; the test is exact, so 12.04 prints as "12.0".
    if (value == static_cast<double>(static_cast<int64_t>(value)))
        std::snprintf(text, sizeof text, "%lld", static_cast<long long>(value));
    else
        std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

// `format` must hold exactly two %s. Rows longer than the buffer are cut, not overrun.
std::string Row(const char* format, const std::string& a, const std::string& b) {
    char text[160];
    std::snprintf(text, sizeof text, format, a.c_str(), b.c_str());
    return text;
}

void AddCounts(std::string& out, const char* title, const std::vector<AnalyticsSummary::Count>& counts) {
    out += Cat("\n", title, ":\n");
    if (counts.empty()) out += "  (none)\n";
    for (const AnalyticsSummary::Count& c : counts)
        out += Row("  %-39s %8s\n", c.name, Number(double(c.count)));
}

void AddAmounts(std::string& out, const char* title, const std::vector<AnalyticsSummary::Amount>& amounts) {
    out += Cat("\n", title, ":\n");
    if (amounts.empty()) out += "  (none)\n";
    for (const AnalyticsSummary::Amount& a : amounts) out += Row("  %-39s %8s\n", a.name, Number(a.amount));
}

std::string LengthsText(const AnalyticsSummary::Lengths& lengths) {
    return Cat(lengths.count, ", median ", Number(lengths.medianSeconds), " s, longest ",
               Number(lengths.longestSeconds), " s");
}

Json LengthsJson(const AnalyticsSummary::Lengths& lengths) {
    Json out = Json::object();
    out["count"] = lengths.count;
    out["medianSeconds"] = lengths.medianSeconds;
    out["longestSeconds"] = lengths.longestSeconds;
    return out;
}

Json CountsJson(const std::vector<AnalyticsSummary::Count>& counts) {
    Json out = Json::object();
    for (const AnalyticsSummary::Count& c : counts) out[c.name] = c.count;
    return out;
}

Json AmountsJson(const std::vector<AnalyticsSummary::Amount>& amounts) {
    Json out = Json::object();
    for (const AnalyticsSummary::Amount& a : amounts) out[a.name] = a.amount;
    return out;
}

}  // namespace

// Returns false when no log could be opened, leaving the object in its cleared state.
bool AnalyticsSummary::Read(const std::vector<std::string>& directories) {
    *this = AnalyticsSummary{};
    // Keeps every win's sample, since a median over all installs can't be derived from one median
    // per install.
    struct LevelRecord {
        int starts = 0, completes = 0, fails = 0;
        std::vector<double> seconds, lines;
    };
    std::vector<double> runLengths, sessionLengths;
    std::map<std::string, int64_t> places, milestoneInstalls, hints;
    // The world's order leads the key, so iteration follows the game's worlds; the level is
    // compared as a number, which puts 9 before 10.
    std::map<std::tuple<int, std::string, int>, LevelRecord> levelRecords;
    std::map<std::string, double> coinsIn, coinsOut, starsIn;
    std::vector<int> ftueInstalls(AnalyticsEvents::FtueSteps.size(), 0);
    const std::string design(LocalAnalyticsSdk::DesignKind);

    for (const std::string& directory : directories) {
        if (!EventLog::Exists(directory)) {
            Log::Warning(Cat("Analytics: no recorded events in '", directory, "'"));
            continue;
        }
        const EventLog log(directory);
        // Leaves before the install is counted, so `installs` covers only logs that were really
        // opened.
        if (!log.IsOpen()) continue;
        ++installs;

        for (const EventLog::SessionSpan& span : log.Sessions()) {
            events += span.count;
            // Rows outside the analytics service (the older game's event) belong to no run.
            if (!span.session.empty()) runLengths.push_back(std::round(span.lastTime - span.firstTime));
        }
        // A row without a value counts as a session of 0 seconds. The place is everything after
        // the prefix, so colons inside it would be kept.
        log.ForEach({design, "SessionEnd:"}, [&](const EventRow& row) {
            sessionLengths.push_back(row.value.value_or(0));
            ++places[row.name.substr(std::string_view("SessionEnd:").size())];
        });

        // A set of names makes an install count at most once per step, however often the step was
        // recorded.
        std::set<std::string> reached;
        for (const EventLog::NameTotal& total : log.TotalsByName({design, "FTUE:"}))
            reached.insert(total.name);
        for (size_t i = 0; i < AnalyticsEvents::FtueSteps.size(); ++i) {
            const AnalyticsEvents::FtueStep& step = AnalyticsEvents::FtueSteps[i];
            // Compares the whole id, such as "FTUE:02_Lobby", so changing a step's number or name
            // in the catalogue stops older logs from matching it.
            if (reached.count(AnalyticsEvents::FtueId(step.step, step.name))) ++ftueInstalls[i];
        }
        // Adds one per name rather than its count, because milestones are reported as installs;
        // the hints below add the count, because they are reported as uses.
        for (const EventLog::NameTotal& total : log.TotalsByName({design, "Milestone:"}))
            ++milestoneInstalls[Part(total.name, 1)];

        // Names read as status, world, level: "Complete:simple:level_007" becomes a win of level 7
        // in "simple". A `return` in here skips just this row.
        log.ForEach({std::string(LocalAnalyticsSdk::ProgressionKind), ""}, [&](const EventRow& row) {
            const std::string status = Part(row.name, 0), world = Part(row.name, 1),
                              levelId = Part(row.name, 2);
            int level = 0;
            if (levelId.rfind(kLevelIdPrefix, 0) != 0) return;
            const char* digits = levelId.data() + kLevelIdPrefix.size();
            if (std::from_chars(digits, levelId.data() + levelId.size(), level).ec != std::errc()) return;
            LevelRecord& record = levelRecords[{WorldOrder(world), world, level}];
            if (status == NameOf(ProgressionStatus::Start)) {
                ++record.starts;
            } else if (status == NameOf(ProgressionStatus::Fail)) {
                ++record.fails;
            } else if (status == NameOf(ProgressionStatus::Complete)) {
                ++record.completes;
                Json fields;
                // Unreadable fields become an empty object, so the win still adds a sample to both
                // lists and their lengths stay equal to `completes`.
                if (!ParseJson(row.fields, fields) || !fields.is_object()) fields = Json::object();
                record.seconds.push_back(FieldInt(fields, "seconds"));
                record.lines.push_back(FieldInt(fields, "lines"));
            }
        });

        for (const EventLog::NameTotal& total : log.TotalsByName({design, "Help:"}))
            hints[Part(total.name, 1)] += total.count;
        // The closing colon makes the prefix match the whole currency name, not just its
        // beginning.
        AddByItemType(log, Cat(NameOf(ResourceFlowType::Source), ":", AnalyticsEvents::Coins, ":"), coinsIn);
        AddByItemType(log, Cat(NameOf(ResourceFlowType::Sink), ":", AnalyticsEvents::Coins, ":"), coinsOut);
        AddByItemType(log, Cat(NameOf(ResourceFlowType::Source), ":", AnalyticsEvents::Stars, ":"), starsIn);
    }
    if (installs == 0) return false;

    runs = LengthsOf(runLengths);
    endedSessions = LengthsOf(sessionLengths);
    sessionEndPlaces = Counts(places);
    // Lists each step of the catalogue, even those no install reached, so the funnel has no gaps.
    for (size_t i = 0; i < AnalyticsEvents::FtueSteps.size(); ++i)
        ftue.push_back({AnalyticsEvents::FtueSteps[i].step, std::string(AnalyticsEvents::FtueSteps[i].name),
                        ftueInstalls[i]});
    milestones = Counts(milestoneInstalls);
    // The first key part served only for sorting and is dropped here.
    for (const auto& [key, record] : levelRecords)
        levels.push_back({std::get<1>(key), std::get<2>(key), record.starts, record.completes, record.fails,
                          Median(record.seconds), Median(record.lines)});
    hintActions = Counts(hints);
    coinSources = Amounts(coinsIn);
    coinSinks = Amounts(coinsOut);
    starSources = Amounts(starsIn);
    return true;
}

std::string AnalyticsSummary::Text() const {
    std::string out = Cat("Analytics summary: ", installs, installs == 1 ? " install, " : " installs, ",
                          events, " events\n\n");
    out += Cat("Runs of the game: ", LengthsText(runs), "\n");
    out += Cat("Sessions ended in the background: ", LengthsText(endedSessions), "\n");
    for (const Count& place : sessionEndPlaces)
        out += Row("  ended at %-30s %8s\n", place.name, Number(double(place.count)));

    out += "\nFirst-time-user funnel (installs reaching each step):\n";
    for (const FtueStepReach& step : ftue) {
        char text[96];
        // Two digits, a space and 36 characters make 39, the name width of Row's other lists;
        // "ended at " plus 30 gives the same, so the numbers line up in one column.
        std::snprintf(text, sizeof text, "  %02d %-36s %8d\n", step.step, step.name.c_str(), step.installs);
        out += text;
    }
    AddCounts(out, "Milestones (installs)", milestones);

    out += "\nLevels:\n";
    if (levels.empty())
        out += "  (none)\n";
    else
        out += "  world        level  starts    wins   fails   median s  median lines\n";
    for (const Level& level : levels) {
        char text[160];
        // These widths match the header line above; change both together.
        std::snprintf(text, sizeof text, "  %-12s %5d %7d %7d %7d %10s %13s\n", level.world.c_str(),
                      level.level, level.starts, level.completes, level.fails,
                      Number(level.medianSeconds).c_str(), Number(level.medianLines).c_str());
        out += text;
    }
    AddCounts(out, "Hint actions", hintActions);
    AddAmounts(out, "Coins sources by item type", coinSources);
    AddAmounts(out, "Coins sinks by item type", coinSinks);
    AddAmounts(out, "Stars sources by item type", starSources);
    return out;
}

std::string AnalyticsSummary::JsonText() const {
    Json out = Json::object();
    out["installs"] = installs;
    out["events"] = events;
    out["runs"] = LengthsJson(runs);
    out["endedSessions"] = LengthsJson(endedSessions);
    // Has to follow the assignment of "endedSessions", which would otherwise replace the object
    // and lose the places.
    out["endedSessions"]["places"] = CountsJson(sessionEndPlaces);
    // Starts as an array so that an empty list is written as [] and not as null.
    Json funnel = Json::array();
    for (const FtueStepReach& step : ftue)
        funnel.push_back({{"step", step.step}, {"name", step.name}, {"installs", step.installs}});
    out["ftue"] = funnel;
    out["milestones"] = CountsJson(milestones);
    Json levelRows = Json::array();
    for (const Level& level : levels)
        levelRows.push_back({{"world", level.world},
                             {"level", level.level},
                             {"starts", level.starts},
                             {"completes", level.completes},
                             {"fails", level.fails},
                             {"medianSeconds", level.medianSeconds},
                             {"medianLines", level.medianLines}});
    out["levels"] = levelRows;
    out["hintActions"] = CountsJson(hintActions);
    out["coins"] = {{"sources", AmountsJson(coinSources)}, {"sinks", AmountsJson(coinSinks)}};
    out["stars"] = {{"sources", AmountsJson(starSources)}};
    return out.dump(2);
}

}  // namespace lh
