#pragma once
// The interstitial-ad service: keeps one interstitial preloaded once the ad network has
// started and shows it between two screens. Not ready or failing, it never holds the player
// up: onClosed runs at once or when the failure arrives. A show whose "closed" never arrives is
// ended by a watchdog after ShowTimeoutSeconds of real time.
#include <functional>
#include <string>

#include "engine/di/IInitializable.h"
#include "engine/di/ITickable.h"
#include "game/ads/AdSlot.h"
#include "game/ads/IInterstitial.h"

namespace lh {

class AdsInitialization;

class InterstitialAdService : public IInterstitial, public IInitializable, public ITickable {
public:
    static constexpr double ShowTimeoutSeconds = 60;

    // Everything must outlive the service (analytics may be null); `now`: real seconds since
    // the app started.
    InterstitialAdService(IAdsSdk& sdk, AdsInitialization& initialization, const std::string& adUnitId,
                          IAnalyticsSdk* analytics, std::function<double()> now);

    void Initialize() override;
    // Retries a due load and ends a show that outlived the watchdog.
    void Tick() override;

    bool IsReady() const override;
    void Show(std::function<void()> onClosed, const std::string& placement = {}) override;
    bool IsShowing() const { return _slot.IsShowing(); }

    const AdSlot& Slot() const { return _slot; }

private:
    void OnFailedToShow(const std::string& error);
    void Finish();

    AdSlot _slot;
    std::function<void()> _onClosed;
    std::string _placement;
};

}  // namespace lh
