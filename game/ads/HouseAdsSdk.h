#pragma once
// The local ad network, "house ads": full-screen cards promoting the game's own features (the
// garage, the worlds, the daily rewards) with a visible countdown. It behaves like a remote
// network for the ad services: start-up and loads complete on a later frame, a load takes the
// configured latency of real time and fails when the settings' switch is on or while a test
// hook has failures left; a loaded ad shows once. A rewarded ad pays its reward when its
// countdown ends; its Skip button closes it earlier without one.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/di/ITickable.h"
#include "game/ads/DeferredCalls.h"
#include "game/ads/IAdsSdk.h"

namespace lh {

class Engine;
class HouseAd;

class HouseAdsSdk : public IAdsSdk, public ITickable {
public:
    // The engine (its active scene shows the ads, its real clock times the loads) and the
    // settings must outlive the network.
    HouseAdsSdk(Engine& engine, const AdsSettings& settings);
    ~HouseAdsSdk() override;

    void Initialize(std::function<void(bool hasStatus)> onComplete) override;
    void SetRequestConfiguration(const AdRequestConfiguration& configuration) override;
    void Load(AdKind kind, const std::string& adUnitId, LoadCallback onLoaded) override;
    // Delivers due loads and the callbacks of earlier calls.
    void Tick() override;

    // Test hooks: the next `count` loads fail; the next `count` shows fail.
    void FailNextLoads(int count) { _failLoads = count; }
    void FailNextShows(int count) { _failShows = count; }

    const AdRequestConfiguration& RequestConfiguration() const { return _configuration; }
    bool IsStarted() const { return _started; }

    // Used by the ads it made: the engine, the settings, the callback queue, and whether the
    // next show is to fail.
    Engine& GetEngine() { return _engine; }
    const AdsSettings& Settings() const { return _settings; }
    DeferredCalls& Calls() { return _calls; }
    bool TakeShowFailure();

private:
    struct PendingLoad {
        AdKind kind;
        std::string adUnitId;
        LoadCallback onLoaded;
        double due;
    };

    Engine& _engine;
    const AdsSettings& _settings;
    AdRequestConfiguration _configuration;
    DeferredCalls _calls;
    std::vector<PendingLoad> _loads;
    bool _started = false;
    int _failLoads = 0;
    int _failShows = 0;
    // Which promotional card the next ad shows.
    int _nextCard = 0;
};

}  // namespace lh
