#pragma once
// The one preloaded ad of an ad service and its show: loads it for the service's ad unit once
// the ad network has started, retries failed loads with back-off, hands a loaded ad to the
// analytics service's impression reporting and forwards its closed, failed and clicked events.
// No load while the ad shows; a new load first destroys the old ad.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "game/ads/AdLoadRetry.h"
#include "game/ads/IAdsSdk.h"

namespace lh {

class AdsInitialization;
class IAnalyticsSdk;
class IFullScreenAd;

class AdSlot {
public:
    // What the owning service does with the ad's events and a finished load.
    struct Handlers {
        std::function<void()> loaded;
        std::function<void()> closed;
        std::function<void(const std::string& error)> failedToShow;
        std::function<void()> clicked;
    };

    // The sdk, the start-up service (and analytics, which may be null) must outlive the slot;
    // `now`: real seconds since the app started. `name` starts the load failure's warning
    // ("Rewarded", "Interstitial").
    AdSlot(IAdsSdk& sdk, AdsInitialization& initialization, IAdsSdk::AdKind kind, std::string adUnitId,
           IAnalyticsSdk* analytics, std::function<double()> now, std::string name, Handlers handlers);
    ~AdSlot();
    AdSlot(const AdSlot&) = delete;
    AdSlot& operator=(const AdSlot&) = delete;

    // Loads now if the network has started, else once it has.
    void Start();
    // Loads the next ad unless one is loading or showing or the network has not started.
    void Load();
    // Retries a load that came due.
    void Tick();

    bool IsLoading() const { return _isLoading; }
    // True when an ad is loaded, not showing, and the network can still show it.
    bool CanShow() const;
    // The loaded ad, or null.
    IFullScreenAd* Ad() const { return _ad.get(); }
    // Destroys the loaded ad without raising its events.
    void Destroy();

    // The show of the loaded ad: begun, ended, and whether it has lasted more than `seconds`.
    void BeginShow() {
        _isShowing = true;
        _showStartTime = _now();
    }
    void EndShow() { _isShowing = false; }
    bool IsShowing() const { return _isShowing; }
    bool ShowOutlasted(double seconds) const { return _isShowing && _now() - _showStartTime > seconds; }

    const AdLoadRetry& Retry() const { return _retry; }
    const std::string& AdUnitId() const { return _adUnitId; }

private:
    void OnLoaded(std::shared_ptr<IFullScreenAd> ad, const std::string& error);

    IAdsSdk& _sdk;
    AdsInitialization& _initialization;
    IAdsSdk::AdKind _kind;
    std::string _adUnitId;
    IAnalyticsSdk* _analytics;
    std::function<double()> _now;
    std::string _name;
    Handlers _handlers;
    AdLoadRetry _retry;
    std::shared_ptr<IFullScreenAd> _ad;
    Event<>::Id _closedId = 0, _clickedId = 0;
    Event<const std::string&>::Id _failedId = 0;
    uint64_t _initializedHandler = 0;
    bool _isLoading = false;
    bool _isShowing = false;
    double _showStartTime = 0;
    // Shared with the load callback, which may arrive after the slot is gone.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace lh
