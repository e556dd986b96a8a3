/*
 * Queues start-up and load requests and answers them from Tick. Posted calls run before the loads
 * are looked at, so a start-up completed in this Tick already counts for loads due in it. The ads
 * it makes use its queue, engine and settings.
 */
#include "game/ads/HouseAdsSdk.h"

#include "engine/core/Engine.h"
#include "game/ads/HouseAd.h"
#include "game/ads/HouseAdCards.h"

namespace lh {

HouseAdsSdk::HouseAdsSdk(Engine& engine, const AdsSettings& settings)
    : _engine(engine), _settings(settings) {}

HouseAdsSdk::~HouseAdsSdk() = default;

void HouseAdsSdk::Initialize(std::function<void(bool hasStatus)> onComplete) {
    _calls.Post([this, onComplete = std::move(onComplete)] {
        _started = true;
        if (onComplete) onComplete(true);
    });
}

void HouseAdsSdk::SetRequestConfiguration(const AdRequestConfiguration& configuration) {
    _configuration = configuration;
}

void HouseAdsSdk::Load(AdKind kind, const std::string& adUnitId, LoadCallback onLoaded) {
    const double latency = _settings._houseLoadSeconds > 0 ? _settings._houseLoadSeconds : 0;
    _loads.push_back({kind, adUnitId, std::move(onLoaded), _engine.time().RealtimeSinceStartup() + latency});
}

bool HouseAdsSdk::TakeShowFailure() {
    if (_failShows <= 0) return false;
    --_failShows;
    return true;
}

void HouseAdsSdk::Tick() {
    _calls.Run();
    const double now = _engine.time().RealtimeSinceStartup();
    std::vector<PendingLoad> due;
    // Due loads are moved out before any callback runs, since a callback may call Load and change
    // _loads.
    std::erase_if(_loads, [&](PendingLoad& load) {
        if (load.due > now) return false;
        due.push_back(std::move(load));
        return true;
    });
    for (PendingLoad& load : due) {
        if (!_started) {
            load.onLoaded(nullptr, "The ad network has not started");
        } else if (_failLoads > 0 || _settings._houseFailLoads) {
            // The settings' switch fails loads without limit; the hook's count drops by one per
            // failed load and stops at 0.
            if (_failLoads > 0) --_failLoads;
            load.onLoaded(nullptr, "No fill");
        } else {
            const int card = _nextCard;
            // Cards follow as 0, 1, 2, 0; a failed load does not advance them.
            _nextCard = (_nextCard + 1) % HouseAdCards::Count;
            load.onLoaded(std::make_shared<HouseAd>(*this, load.kind, load.adUnitId, card), {});
        }
    }
}

}  // namespace lh
