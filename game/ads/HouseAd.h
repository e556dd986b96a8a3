#pragma once
// One loaded house ad: shown once as a HouseAdOverlay in the active scene. Its events go
// through the network's callback queue, so they arrive on a later frame, also when the overlay
// went with its scene (that counts as closed).
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "game/ads/IAdsSdk.h"
#include "game/ads/IFullScreenAd.h"

namespace lh {

class HouseAdOverlay;
class HouseAdsSdk;

class HouseAd : public IFullScreenAd, public std::enable_shared_from_this<HouseAd> {
public:
    // The network must outlive the ad.
    HouseAd(HouseAdsSdk& sdk, IAdsSdk::AdKind kind, std::string adUnitId, int card);
    ~HouseAd() override;

    const std::string& AdUnitId() const override { return _adUnitId; }
    bool CanShowAd() const override { return !_shown && !_destroyed; }
    void Show(std::function<void()> onReward) override;
    void Destroy() override;

    // The overlay on screen, or null.
    HouseAdOverlay* Overlay() const { return _overlay.Get(); }
    int Card() const { return _card; }

private:
    // Posts a call that runs only while the ad is alive and not destroyed.
    void Post(std::function<void(HouseAd&)> call);

    HouseAdsSdk& _sdk;
    IAdsSdk::AdKind _kind;
    std::string _adUnitId;
    int _card;
    bool _shown = false;
    bool _destroyed = false;
    Ref<HouseAdOverlay> _overlay;
};

}  // namespace lh
