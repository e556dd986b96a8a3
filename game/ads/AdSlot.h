#pragma once
// The one preloaded ad of an ad service: loads it for the service's ad unit, retries failed
// loads with back-off, hands a loaded ad to the analytics service's impression reporting and
// forwards its closed, failed and clicked events. A new load first destroys the old ad.
#include <functional>
#include <memory>
#include <string>

#include "game/ads/AdLoadRetry.h"
#include "game/ads/IAdsSdk.h"
#include "engine/core/Event.h"

namespace lh {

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

    // The sdk (and analytics, which may be null) must outlive the slot. `name` starts the load
    // failure's warning ("Rewarded", "Interstitial").
    AdSlot(IAdsSdk& sdk, IAdsSdk::AdKind kind, std::string adUnitId, IAnalyticsSdk* analytics,
           std::function<double()> now, std::string name, Handlers handlers);
    ~AdSlot();
    AdSlot(const AdSlot&) = delete;
    AdSlot& operator=(const AdSlot&) = delete;

    // Requests a new ad unless a load is under way.
    void Load();
    bool IsLoading() const { return _isLoading; }
    bool IsRetryDue() const { return _retry.IsDue(); }
    // True when an ad is loaded and the network can still show it.
    bool CanShow() const;
    // The loaded ad, or null.
    IFullScreenAd* Ad() const { return _ad.get(); }
    // Destroys the loaded ad without raising its events.
    void Destroy();

    const AdLoadRetry& Retry() const { return _retry; }
    const std::string& AdUnitId() const { return _adUnitId; }

private:
    void OnLoaded(std::shared_ptr<IFullScreenAd> ad, const std::string& error);

    IAdsSdk& _sdk;
    IAdsSdk::AdKind _kind;
    std::string _adUnitId;
    IAnalyticsSdk* _analytics;
    std::string _name;
    Handlers _handlers;
    AdLoadRetry _retry;
    std::shared_ptr<IFullScreenAd> _ad;
    Event<>::Id _closedId = 0, _clickedId = 0;
    Event<const std::string&>::Id _failedId = 0;
    bool _isLoading = false;
    // Shared with the load callback, which may arrive after the slot is gone.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace lh
