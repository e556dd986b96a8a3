#pragma once
// The rewarded-ad service: keeps one rewarded ad preloaded once the ad network has started,
// shows it for a placement and reports success only when the reward was earned and the ad
// closed. A show whose "closed" never arrives is ended by a watchdog after ShowTimeoutSeconds
// of real time, so the player is never left waiting.
#include <functional>
#include <string>

#include "engine/di/IInitializable.h"
#include "engine/di/ITickable.h"
#include "game/ads/AdSlot.h"
#include "game/ads/IRewarded.h"

namespace lh {

class AdsInitialization;

class RewardedAdService : public IRewarded, public IInitializable, public ITickable {
public:
    static constexpr double ShowTimeoutSeconds = 120;

    // Everything must outlive the service (analytics may be null); `now`: real seconds since
    // the app started.
    RewardedAdService(IAdsSdk& sdk, AdsInitialization& initialization, const std::string& adUnitId,
                      IAnalyticsSdk* analytics, std::function<double()> now);

    void Initialize() override;
    // Retries a due load and ends a show that outlived the watchdog.
    void Tick() override;

    bool IsReady() const override;
    void Show(const std::string& placementId, Callback onSuccess, Callback onFailed) override;
    bool IsShowing() const { return _slot.IsShowing(); }

    const AdSlot& Slot() const { return _slot; }

private:
    void OnClosed();
    void OnFailedToShow(const std::string& error);
    void FinishShow(bool isSuccess);

    AdSlot _slot;
    bool _rewardEarned = false;
    Callback _onSuccess;
    Callback _onFailed;
    std::string _placementId;
};

}  // namespace lh
