/*
 * Turns game events into calls of the analytics service, with ids joined from text parts. The
 * entry points share one static RunState, which Attach fills and Detach resets; without an
 * attached service nothing is sent. Sending goes through EnsureInitialized, so the first event
 * starts the service if nothing else has. The plain store holds what must outlast a run: the FTUE
 * switch, the first launch time, the marks of one-time events, and the place and length of a
 * session that may have ended, which the next successful start reports.
 */
#include "game/analytics/AnalyticsEvents.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>

#include "engine/base/Str.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/store/PlainStore.h"
#include "game/analytics/AnalyticsSdkSettings.h"
#include "game/analytics/AnalyticsServices.h"
#include "game/analytics/IAnalyticsSdk.h"
#include "game/base/LevelsWorldsNames.h"

namespace lh {
namespace {

constexpr size_t kMaxCleanLength = 64;
// 0001-01-01 to 1970-01-01 in 100-nanosecond ticks.
constexpr int64_t kUnixEpochTicks = 621355968000000000;
constexpr double kTicksPerSecond = 1e7;
constexpr double kFpsMinSeconds = 5.0;

// Everything the catalogue keeps for one run; the times are on the real-time clock.
struct RunState {
    AnalyticsServices services;
    bool attached = false;
    bool initFailureLogged = false;
    bool isFtueEnabled = false;
    // Kept even while the service is not started; Initialize hands it over then.
    std::string progressBucket;
    double sessionStartTime = 0;
    // -1 here and in the next field means that nothing is being timed, since 0 is a valid clock
    // time.
    double pauseStartTime = -1;
    double sceneLoadStartTime = -1;
    bool isStartupReported = false;
    bool isLevelActive = false;
    // True from a completed level until the first win dialog action, the next screen or the next
    // level start.
    bool isWinShown = false;
    std::string levelWorld;
    int levelNumber = 0;
    double levelStartTime = 0;
    // The sum of the pauses within the level, taken off its duration.
    double levelPausedTime = 0;
    int64_t levelStartFrame = 0;
    int levelLines = 0;
    bool levelHelpUsed = false;
};

RunState& State() {
    static RunState state;
    return state;
}

// The three accessors below dereference without a check, so callers must have seen attached first;
// Attach sets it only when service, store and engine are all there.
IAnalyticsSdk& Sdk() {
    return *State().services.sdk;
}
PlainStore& Store() {
    return *State().services.store;
}
double Now() {
    return State().services.engine->time().RealtimeSinceStartup();
}

int64_t UtcTicks() {
    if (State().services.utcTicks) return State().services.utcTicks();
    using namespace std::chrono;
    // A tick is 100 ns, so one second after the epoch is 1e9 ns, or 1e7 ticks on top of the
    // offset.
    const auto sinceEpoch = duration_cast<nanoseconds>(system_clock::now().time_since_epoch()).count();
    return kUnixEpochTicks + sinceEpoch / 100;
}

// Nearest integer, halves to the even neighbour.
int RoundHalfEven(double value) {
    // nearbyint follows the current rounding mode, by default to the nearest even: 2.5 gives 2 and
    // 3.5 gives 4.
    return static_cast<int>(std::nearbyint(value));
}

// The number with at least `digits` digits, zero-padded after the sign.
std::string Padded(int number, size_t digits) {
    // Widened before the negation, because the lowest int has no positive counterpart. With three
    // digits, -7 becomes -007.
    std::string text = std::to_string(number < 0 ? -int64_t(number) : int64_t(number));
    if (text.size() < digits) text.insert(0, digits - text.size(), '0');
    return number < 0 ? "-" + text : text;
}

bool IsKeptChar(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '!' ||
           c == '(' || c == ')' || c == '-' || c == '.' || c == '_' || c == '?';
}

// UTF-16 units of the UTF-8 sequence that starts with this byte (a stray byte counts as one),
// and how many bytes it spans.
std::pair<int, size_t> Utf16Units(std::string_view text, size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    const size_t length = lead >= 0xF0 && lead <= 0xF7 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    size_t span = 1;
    // Stops at the end of the text or at a byte that is no continuation byte, so a cut-off
    // sequence spans just the bytes that are there and counts as one unit.
    while (span < length && at + span < text.size() &&
           (static_cast<unsigned char>(text[at + span]) & 0xC0) == 0x80)
        ++span;
    // Four bytes encode a code point above U+FFFF, which UTF-16 writes as a surrogate pair.
    return {span == 4 ? 2 : 1, span};
}

}  // namespace

void AnalyticsEvents::Attach(const AnalyticsServices& services) {
    // The state is blanked even when the services turn out incomplete, so nothing of an earlier
    // attachment stays in use.
    State() = RunState{};
    if (!services.sdk || !services.store || !services.engine) {
        Log::Error("Analytics: the catalogue needs a service, a store and an engine; nothing is reported");
        return;
    }
    State().services = services;
    State().attached = true;
}

void AnalyticsEvents::Detach() {
    State() = RunState{};
}

bool AnalyticsEvents::IsAttached() {
    return State().attached;
}

std::string_view AnalyticsEvents::AdSdkName() {
    return State().services.adSdkName;
}

// ---- Start-up ----

bool AnalyticsEvents::EnsureInitialized() {
    if (!State().attached) return false;
    // A failed start is tried again by the next event; the events in between are dropped, not
    // queued.
    if (!Sdk().IsInitialized()) Initialize();
    return Sdk().IsInitialized();
}

void AnalyticsEvents::AddMissing(std::vector<std::string>& list, std::string_view value) {
    if (std::find(list.begin(), list.end(), value) == list.end()) list.emplace_back(value);
}

void AnalyticsEvents::Initialize() {
    RunState& s = State();
    if (!s.attached || Sdk().IsInitialized()) return;
    // The settings are completed before the service starts; values already in the lists stay, and
    // a service without settings is started as it is.
    if (AnalyticsSdkSettings* settings = Sdk().Settings()) {
        for (std::string_view currency : Currencies) AddMissing(settings->resourceCurrencies, currency);
        for (std::string_view itemType : ItemTypes) AddMissing(settings->resourceItemTypes, itemType);
        for (std::string_view bucket : ProgressBuckets) AddMissing(settings->customDimensions01, bucket);
        settings->useBuildNumber = true;
        settings->submitErrors = true;
        settings->submitFpsHistogram = true;
        settings->submitMemoryHistogram = true;
        settings->submitInitEvent = true;
        settings->trackHardware = true;
        settings->nativeErrorReporting = true;
    }
    Sdk().Initialize();
    if (!Sdk().IsInitialized()) {
        // The previous session's end stays stored for a start that works.
        if (!s.initFailureLogged)
            Log::Warning("Analytics: the analytics service did not start; events are dropped");
        // Each later event tries the start again, so without this flag each would log the warning.
        s.initFailureLogged = true;
        return;
    }
    // SetProgress may have run before the service started, when it could only keep the bucket.
    if (!s.progressBucket.empty()) Sdk().SetCustomDimension01(s.progressBucket);
    s.sessionStartTime = Now();
    // Must follow a successful start: the report goes through EnsureInitialized, which would
    // otherwise call Initialize again from inside itself.
    ReportPreviousSessionEnd();
}

void AnalyticsEvents::SetupPlayer(int solvedLevelsCount) {
    RunState& s = State();
    if (!s.attached) return;
    // A missing key marks the first setup, and the choice is made once: a player who already has
    // solved levels stores 0 and gets no FTUE events or milestones in later runs either.
    if (!Store().HasKey(FtueEnabledKey)) {
        Store().SetInt(FtueEnabledKey, solvedLevelsCount == 0 ? 1 : 0);
        // Stored as text because the tick count is far beyond the range of an int.
        Store().SetString(FirstLaunchKey, std::to_string(UtcTicks()));
        Store().Flush();
    }
    s.isFtueEnabled = Store().GetInt(FtueEnabledKey) == 1;
    // Progress goes first: the FTUE event may start the service, and Initialize then sets the
    // bucket ahead of that event.
    SetProgress(solvedLevelsCount);
    Ftue(1, "FirstLaunch");
}

void AnalyticsEvents::SetProgress(int solvedLevelsCount) {
    RunState& s = State();
    if (!s.attached) return;
    // A bound belongs to its own bucket: with bounds of 5 and 10, a count of 5 gives index 0, 6
    // gives 1 and 11 gives 2. A count above all bounds takes the entry after the last one, so
    // there must be one more bucket than bounds.
    size_t index = 0;
    while (index < ProgressBucketBounds.size() && ProgressBucketBounds[index] < solvedLevelsCount) ++index;
    const std::string_view bucket = ProgressBuckets[index];
    if (bucket == s.progressBucket) return;
    s.progressBucket = bucket;
    if (Sdk().IsInitialized()) Sdk().SetCustomDimension01(bucket);
}

// ---- One-time events ----

bool AnalyticsEvents::MarkOnce(const std::string& eventId) {
    const std::string key = Cat(OnceKeyPrefix, eventId);
    if (Store().GetInt(key) == 1) return false;
    // Marked and flushed before the caller sends the event, so a crash in between loses the event
    // rather than repeating it in the next run.
    Store().SetInt(key, 1);
    Store().Flush();
    return true;
}

float AnalyticsEvents::SecondsSinceFirstLaunch() {
    const std::string text = Store().GetString(FirstLaunchKey);
    int64_t firstTicks = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), firstTicks);
    // The whole text must be one number; a missing value, trailing characters or an overflow give
    // 0 instead of a made-up time.
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return 0;
    // 25,000,000 ticks give 2.5 s. A device clock set back since the first launch would give a
    // negative time, hence the floor of 0.
    return static_cast<float>(std::max(0.0, double(UtcTicks() - firstTicks) / kTicksPerSecond));
}

void AnalyticsEvents::Ftue(int step, std::string_view name) {
    if (!State().attached || !State().isFtueEnabled) return;
    // The mark is stored under the full id, so changing a step's number or name makes it a new
    // event for players who already passed it.
    const std::string id = FtueId(step, name);
    if (MarkOnce(id)) Design(id, SecondsSinceFirstLaunch());
}

void AnalyticsEvents::Milestone(std::string_view name) {
    if (!State().attached || !State().isFtueEnabled) return;
    const std::string id = Cat("Milestone:", Clean(name));
    if (MarkOnce(id)) Design(id, SecondsSinceFirstLaunch());
}

void AnalyticsEvents::LevelFtue(std::string_view name) {
    // Callers pass a name for whichever level is played; names that are not in the table are
    // ignored.
    for (const FtueStep& step : FtueSteps)
        if (step.name == name) Ftue(step.step, step.name);
}

// ---- Running level ----

void AnalyticsEvents::LevelStart(LevelsWorlds world, int level) {
    RunState& s = State();
    if (!s.attached) return;
    // The level's state is set before the service is tried, so the level is still timed and
    // counted if the service starts only later.
    s.isLevelActive = true;
    s.isWinShown = false;
    s.levelWorld = WorldName(world);
    s.levelNumber = level;
    s.levelStartTime = Now();
    s.levelPausedTime = 0;
    // Taken together with the start time; LevelFps divides the difference of one by the difference
    // of the other.
    s.levelStartFrame = s.services.engine->time().FrameCount();
    s.levelLines = 0;
    s.levelHelpUsed = false;
    if (EnsureInitialized())
        Sdk().ProgressionEvent(ProgressionStatus::Start, Clean(s.levelWorld), LevelId(level), {},
                               std::nullopt, {});
    // Only levels of this world have FTUE steps; level 1 asks for Level1_Start.
    if (world == LevelsWorlds::simple) LevelFtue(Cat("Level", level, "_Start"));
}

void AnalyticsEvents::LineDrawn() {
    RunState& s = State();
    if (!s.attached || !s.isLevelActive) return;
    ++s.levelLines;
    // Asked for with each line; the stored mark lets only the first one through.
    Ftue(4, "FirstLine");
}

void AnalyticsEvents::HelpUsed() {
    if (!State().attached) return;
    State().levelHelpUsed = true;
    Milestone("FirstHelp");
}

int AnalyticsEvents::LevelSeconds() {
    const RunState& s = State();
    // Playing time without the pauses: a start at 100, 5 s of pause and a finish at 145.5 leave
    // 40.5, which rounds to 40.
    return std::max(0, RoundHalfEven(Now() - s.levelStartTime - s.levelPausedTime));
}

AnalyticsFields AnalyticsEvents::LevelFields(int seconds) {
    const RunState& s = State();
    return {{"seconds", seconds}, {"lines", s.levelLines}, {"help", s.levelHelpUsed ? 1 : 0}};
}

void AnalyticsEvents::LevelComplete(int stars, int solvedLevelsCount) {
    RunState& s = State();
    if (!s.attached || !s.isLevelActive) return;
    // Lowered first, so a second completion or a failure of the same level is ignored. World,
    // number and times stay, because the ids and durations below and the win dialog's events still
    // read them.
    s.isLevelActive = false;
    s.isWinShown = true;
    const int seconds = LevelSeconds();
    if (EnsureInitialized())
        Sdk().ProgressionEvent(ProgressionStatus::Complete, Clean(s.levelWorld), LevelId(s.levelNumber), {},
                               stars, LevelFields(seconds));
    Design(LevelEventId("Complete", "Level"), float(seconds));
    LevelFps();
    // Moved on after the level's own events, so those are still sent under the bucket the player
    // had while playing.
    SetProgress(solvedLevelsCount);
    // The state keeps the world as its name, so the comparison is by name as well.
    if (s.levelWorld == WorldName(LevelsWorlds::simple)) LevelFtue(Cat("Level", s.levelNumber, "_Complete"));
}

void AnalyticsEvents::LevelFail(std::string_view reason) {
    RunState& s = State();
    if (!s.attached || !s.isLevelActive) return;
    // The win flag stays down after a failure, so a dialog action that follows is not counted as
    // one of a win.
    s.isLevelActive = false;
    const int seconds = LevelSeconds();
    if (EnsureInitialized()) {
        AnalyticsFields fields = LevelFields(seconds);
        fields.push_back({"reason", std::string(reason)});
        Sdk().ProgressionEvent(ProgressionStatus::Fail, Clean(s.levelWorld), LevelId(s.levelNumber), {},
                               std::nullopt, fields);
    }
    Design(LevelEventId(reason, "Level"), float(seconds));
    LevelFps();
}

void AnalyticsEvents::LevelFps() {
    const RunState& s = State();
    const double seconds = Now() - s.levelStartTime - s.levelPausedTime;
    // Shorter levels are left out, which also keeps the division below away from zero.
    if (seconds < kFpsMinSeconds) return;
    const int64_t frames = s.services.engine->time().FrameCount() - s.levelStartFrame;
    // The mean over the level: 3000 frames in 50 s give 60.
    Design(LevelEventId("LevelFps", "Tech"), float(RoundHalfEven(double(frames) / seconds)));
}

void AnalyticsEvents::LevelLoaded(LevelsWorlds world, int level, float seconds) {
    Design(Cat("Tech:LevelLoad:", Clean(WorldName(world)), ":", LevelId(level)), seconds);
}

void AnalyticsEvents::WinDialogAction(std::string_view action) {
    RunState& s = State();
    if (!s.attached || !s.isWinShown) return;
    // Only the first action of a win counts; the next completed level opens the way again.
    s.isWinShown = false;
    Design(LevelEventId(Cat("Win:", Clean(action)), "Level"));
}

void AnalyticsEvents::Help(std::string_view action) {
    Design(LevelEventId(action, "Help"));
}

void AnalyticsEvents::Help(std::string_view action, float value) {
    Design(LevelEventId(action, "Help"), value);
}

std::string AnalyticsEvents::LevelEventId(std::string_view action, std::string_view prefix) {
    const RunState& s = State();
    // The action goes in uncleaned and may bring a colon of its own: prefix Level, action Win:Next
    // and level 7 end up as Level:Win:Next, then the world, then level_007.
    return Cat(prefix, ":", action, ":", Clean(s.levelWorld), ":", LevelId(s.levelNumber));
}

// ---- Screens and clicks ----

void AnalyticsEvents::SceneLoadRequested() {
    // A second request before a scene opens restarts the timing.
    if (State().attached) State().sceneLoadStartTime = Now();
}

void AnalyticsEvents::ScreenOpened(std::string_view sceneName) {
    RunState& s = State();
    if (!s.attached) return;
    s.isWinShown = false;
    Design(Cat("Screen:", Clean(sceneName)));
    // Without a timed request, as for the first scene reported after a start, only the screen
    // event goes out.
    if (s.sceneLoadStartTime < 0) return;
    Design(Cat("Tech:SceneLoad:", Clean(sceneName)), float(Now() - s.sceneLoadStartTime));
    // Cleared so that a later scene opened without a request is not timed from this one.
    s.sceneLoadStartTime = -1;
}

void AnalyticsEvents::LobbyOpened() {
    RunState& s = State();
    if (!s.attached || s.isStartupReported) return;
    s.isStartupReported = true;
    // The clock counts from the start of the app, so its reading at the first lobby is the
    // start-up time; later lobbies are ignored.
    Design("Tech:Startup", float(Now()));
}

void AnalyticsEvents::Click(std::string_view screen, std::string_view button) {
    Design(Cat("UI:", Clean(screen), ":", Clean(button)));
}

// ---- Sessions ----

void AnalyticsEvents::AppPause(bool isPaused) {
    RunState& s = State();
    if (!s.attached) return;
    if (isPaused) {
        // A repeated pause signal keeps the time and place of the first.
        if (s.pauseStartTime >= 0) return;
        s.pauseStartTime = Now();
        // Stored at each pause because the app may be ended in the background without another
        // call. This is a possible session end, which a quick return takes back below.
        Store().SetString(SessionEndPlaceKey, SessionPlace());
        Store().SetInt(SessionEndSecondsKey, RoundHalfEven(s.pauseStartTime - s.sessionStartTime));
        Store().Flush();
        return;
    }
    if (s.pauseStartTime < 0) return;
    const double pause = Now() - s.pauseStartTime;
    s.pauseStartTime = -1;
    // Only a running level loses the pause from its time.
    if (s.isLevelActive) s.levelPausedTime += pause;
    // A pause of at least the gap splits the session: the stored end is reported and a new session
    // starts at the return. After a shorter one the session goes on, so its stored end is deleted
    // and a later start cannot report it.
    if (pause >= SessionGapSeconds) {
        ReportPreviousSessionEnd();
        s.sessionStartTime = Now();
    } else {
        Store().DeleteKey(SessionEndPlaceKey);
        Store().DeleteKey(SessionEndSecondsKey);
        Store().Flush();
    }
}

void AnalyticsEvents::ReportPreviousSessionEnd() {
    const std::string place = Store().GetString(SessionEndPlaceKey);
    if (place.empty()) return;
    const int seconds = Store().GetInt(SessionEndSecondsKey, 0);
    // Both values have been read by now; deleting them before sending keeps the same end from
    // being reported twice.
    Store().DeleteKey(SessionEndPlaceKey);
    Store().DeleteKey(SessionEndSecondsKey);
    Store().Flush();
    Design(Cat("SessionEnd:", place), float(seconds));
}

std::string AnalyticsEvents::SessionPlace() {
    const RunState& s = State();
    const std::string level = Cat(Clean(s.levelWorld), ":", LevelId(s.levelNumber));
    // A running level goes before a shown win, and both before the scene's name, which alone would
    // not tell the level. Level 12 gives Level, the world and level_012.
    if (s.isLevelActive) return Cat("Level:", level);
    if (s.isWinShown) return Cat("Win:", level);
    return Cat("Screen:", Clean(s.services.engine->scenes().ActiveName()));
}

// ---- Ads ----

void AnalyticsEvents::Ad(AdAction action, AdType type, std::string_view placement) {
    if (EnsureInitialized()) Sdk().AdEvent(action, type, AdSdkName(), Clean(placement));
}

void AnalyticsEvents::AdFailed(AdType type, std::string_view placement, AdError error) {
    if (EnsureInitialized()) Sdk().AdEvent(AdAction::FailedShow, type, AdSdkName(), Clean(placement), error);
}

void AnalyticsEvents::RewardedShow(std::string_view placement) {
    Ad(AdAction::Show, AdType::RewardedVideo, placement);
    Milestone("FirstRewarded");
}

void AnalyticsEvents::RewardedResult(std::string_view placement, bool isRewarded) {
    // A show closed without its reward goes out as a design event, so both outcomes can be
    // counted.
    if (isRewarded)
        Ad(AdAction::RewardReceived, AdType::RewardedVideo, placement);
    else
        Design(Cat("Ads:RewardedSkipped:", Clean(placement)));
}

void AnalyticsEvents::RewardedNotReady(std::string_view placement) {
    AdFailed(AdType::RewardedVideo, placement, AdError::NoFill);
}

void AnalyticsEvents::RewardedFailedToShow(std::string_view placement) {
    AdFailed(AdType::RewardedVideo, placement, AdError::Undefined);
}

void AnalyticsEvents::InterstitialShow(std::string_view placement) {
    Ad(AdAction::Show, AdType::Interstitial, placement);
    Milestone("FirstInterstitial");
}

void AnalyticsEvents::InterstitialFailedToShow(std::string_view placement) {
    AdFailed(AdType::Interstitial, placement, AdError::Undefined);
}

void AnalyticsEvents::AdClicked(bool isRewarded, std::string_view placement) {
    Ad(AdAction::Clicked, isRewarded ? AdType::RewardedVideo : AdType::Interstitial, placement);
}

// ---- Resources and design events ----

void AnalyticsEvents::Resource(ResourceFlowType flow, std::string_view currency, int amount,
                               std::string_view itemType, std::string_view itemId) {
    // The direction is in the flow and not in the sign, so amounts of zero or less are dropped,
    // without even starting the service.
    if (amount <= 0 || !EnsureInitialized()) return;
    Sdk().ResourceEvent(flow, currency, float(amount), itemType, Clean(itemId));
}

void AnalyticsEvents::CoinsSource(int amount, std::string_view itemType, std::string_view itemId) {
    Resource(ResourceFlowType::Source, Coins, amount, itemType, itemId);
}

void AnalyticsEvents::CoinsSink(int amount, std::string_view itemType, std::string_view itemId) {
    Resource(ResourceFlowType::Sink, Coins, amount, itemType, itemId);
}

void AnalyticsEvents::StarsSource(int amount, std::string_view itemType, std::string_view itemId) {
    Resource(ResourceFlowType::Source, Stars, amount, itemType, itemId);
}

void AnalyticsEvents::Design(std::string_view eventId) {
    if (EnsureInitialized()) Sdk().DesignEvent(eventId);
}

void AnalyticsEvents::Design(std::string_view eventId, float value) {
    if (EnsureInitialized()) Sdk().DesignEvent(eventId, value);
}

// ---- Text helpers ----

std::string AnalyticsEvents::Clean(std::string_view value) {
    // An empty part would leave two colons side by side in the id, so it gets a word of its own.
    if (value.empty()) return "none";
    std::string out;
    // The limit counts output characters, one for each UTF-16 unit of the input: a space or an
    // accented letter becomes one underscore, a character outside the basic plane two.
    for (size_t at = 0; at < value.size() && out.size() < kMaxCleanLength;) {
        const auto c = static_cast<unsigned char>(value[at]);
        if (c < 0x80) {
            out += IsKeptChar(c) ? char(c) : '_';
            ++at;
            continue;
        }
        const auto [units, span] = Utf16Units(value, at);
        // The limit is checked again here because a pair that starts at 63 characters has room for
        // only one more.
        for (int i = 0; i < units && out.size() < kMaxCleanLength; ++i) out += '_';
        at += span;
    }
    return out;
}

std::string AnalyticsEvents::FtueId(int step, std::string_view name) {
    // Step 1 with FirstLaunch gives FTUE:01_FirstLaunch; the padding keeps steps below 100 in
    // order when sorted as text.
    return Cat("FTUE:", Padded(step, 2), "_", Clean(name));
}

std::string AnalyticsEvents::LevelId(int level) {
    // 7 gives level_007, while 1234 keeps its four digits.
    return Cat("level_", Padded(level, 3));
}

std::string_view AnalyticsEvents::WorldName(LevelsWorlds world) {
    for (const EnumName<LevelsWorlds>& entry : LevelsWorldsNames())
        if (entry.value == world) return entry.name;
    // Reached by a value that the name table does not list, so an id still gets a world part.
    return "Undefined";
}

// ---- Ids of the catalogue ----

std::string AnalyticsEvents::WorldsSelectId(LevelsWorlds world) {
    // World names go into this and the next four ids as the name table has them, without Clean.
    return Cat("Worlds:Select:", WorldName(world));
}
std::string AnalyticsEvents::WorldsLockedId(LevelsWorlds world) {
    return Cat("Worlds:Locked:", WorldName(world));
}
std::string AnalyticsEvents::WorldsUnlockedId(LevelsWorlds world) {
    return Cat("Worlds:Unlocked:", WorldName(world));
}
std::string AnalyticsEvents::WorldOfferShownId(LevelsWorlds world) {
    return Cat("WorldOffer:Shown:", WorldName(world));
}
std::string AnalyticsEvents::WorldOfferPlayId(LevelsWorlds world) {
    return Cat("WorldOffer:Play:", WorldName(world));
}
std::string AnalyticsEvents::WheelSpinId(bool isByAds, std::string_view sectorType) {
    return Cat("Wheel:Spin:", isByAds ? "Ads" : "Free", ":", sectorType);
}
std::string AnalyticsEvents::GiftItemId(std::string_view partType, std::string_view itemName) {
    // Only the item name is cleaned; the part type must already be fit for an id, here and in
    // GarageBuyItemId.
    return Cat("Gift:Item:", partType, ":", Clean(itemName));
}
std::string AnalyticsEvents::TutorialGiftItemId(std::string_view stage, std::string_view partType) {
    return Cat("Tutorial:GiftItem:", stage, ":", partType);
}
std::string AnalyticsEvents::GiftShownId(std::string_view giftClassName) {
    return Cat("Gift:Shown:", giftClassName);
}
std::string AnalyticsEvents::GiftClaimId(std::string_view giftClassName) {
    return Cat("Gift:Claim:", giftClassName);
}
std::string AnalyticsEvents::DailyShownId(int day) {
    // The day is not padded, so day 3 gives Daily:Shown:Day3.
    return Cat("Daily:Shown:Day", day);
}
std::string AnalyticsEvents::DailyClaimId(int day) {
    return Cat("Daily:Claim:Day", day);
}
std::string AnalyticsEvents::GarageBuyItemId(std::string_view partType, std::string_view itemName) {
    return Cat("Garage:BuyItem:", partType, ":", Clean(itemName));
}
// From here on the results are single item names without a colon, not whole event ids; 50 coins
// give Plus50.
std::string AnalyticsEvents::WheelPlusItem(int coins) {
    return Cat("Plus", coins);
}
std::string AnalyticsEvents::WheelMultiplyItem(int factor) {
    return Cat("X", factor);
}
std::string AnalyticsEvents::GiftFallbackItem(std::string_view partType) {
    return Cat(partType, "Fallback");
}
std::string AnalyticsEvents::DailyDayItem(int day) {
    return Cat("Day", day);
}

}  // namespace lh
