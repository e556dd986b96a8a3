#pragma once
// The analytics service of this platform: every accepted event becomes a row of the engine's
// event log in the data directory (time, session, kind, id or parts, value, fields, dimension).
// Rows wait in memory and are written once per frame (Tick) and at once when the application
// pauses or quits, so sending never costs a frame a disk write. Events are checked as a remote
// service would check them; a refused one is logged and dropped.
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/di/ITickable.h"
#include "game/analytics/AnalyticsSdkSettings.h"
#include "game/analytics/IAnalyticsSdk.h"

namespace lh {

class Engine;
class EventLog;

class LocalAnalyticsSdk : public IAnalyticsSdk, public ITickable {
public:
    // Row kinds in the log.
    static constexpr std::string_view DesignKind = "design";
    static constexpr std::string_view ProgressionKind = "progression";
    static constexpr std::string_view ResourceKind = "resource";
    static constexpr std::string_view AdKind = "ad";
    static constexpr std::string_view ImpressionKind = "impression";
    // The service's own start-up event (when its settings ask for it).
    static constexpr std::string_view SdkKind = "sdk";

    // Records into `log`, which must outlive it. With sending off it starts and checks events as
    // usual but records nothing. With an engine (which must outlive it) its pause and quit write
    // the waiting rows at once.
    LocalAnalyticsSdk(EventLog& log, bool sendingEnabled, Engine* engine = nullptr);
    ~LocalAnalyticsSdk() override;
    LocalAnalyticsSdk(const LocalAnalyticsSdk&) = delete;
    LocalAnalyticsSdk& operator=(const LocalAnalyticsSdk&) = delete;

    AnalyticsSdkSettings* Settings() override { return &_settings; }
    // Starts a new session with a fresh id.
    void Initialize() override;
    bool IsInitialized() const override { return _initialized; }
    void SetCustomDimension01(std::string_view value) override;
    void DesignEvent(std::string_view eventId) override;
    void DesignEvent(std::string_view eventId, float value) override;
    void ProgressionEvent(ProgressionStatus status, std::string_view part1, std::string_view part2,
                          std::string_view part3, std::optional<int> score,
                          const AnalyticsFields& fields) override;
    void ResourceEvent(ResourceFlowType flow, std::string_view currency, float amount,
                       std::string_view itemType, std::string_view itemId) override;
    void AdEvent(AdAction action, AdType type, std::string_view sdkName, std::string_view placement) override;
    void AdEvent(AdAction action, AdType type, std::string_view sdkName, std::string_view placement,
                 AdError error) override;
    void HandOverAdImpressions(AdType type, std::string_view adUnitId) override;

    // Writes the rows of this frame (the app-wide container ticks it once per frame).
    void Tick() override;
    bool IsSendingEnabled() const { return _sendingEnabled; }
    // This run's session id; empty before Initialize.
    const std::string& Session() const { return _session; }
    const std::string& CustomDimension01() const { return _dimension; }

private:
    void DesignRow(std::string_view eventId, std::optional<double> value);
    void AdRow(AdAction action, AdType type, std::string_view sdkName, std::string_view placement,
               std::optional<AdError> error);
    // False (logged) before Initialize.
    bool Ready(std::string_view what) const;
    void Record(std::string_view kind, std::string name, std::optional<double> value, std::string fields);

    EventLog& _log;
    Engine* _engine;
    AnalyticsSdkSettings _settings;
    bool _sendingEnabled;
    bool _initialized = false;
    std::string _session;
    std::string _dimension;
    Event<bool>::Id _pausedHandler = 0;
    Event<>::Id _quittingHandler = 0;
};

}  // namespace lh
