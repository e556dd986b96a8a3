/*
 * Puts one loaded ad on screen and passes on what happens there. Show opens an overlay whose
 * callbacks hold a bare pointer to this ad, so the destructor and Destroy both dismiss the
 * overlay, which drops them. The callbacks go through Post, and the network's Tick later runs what
 * was posted.
 */
#include "game/ads/HouseAd.h"

#include "engine/core/Engine.h"
#include "game/ads/HouseAdOverlay.h"
#include "game/ads/HouseAdsSdk.h"

namespace lh {

HouseAd::HouseAd(HouseAdsSdk& sdk, IAdsSdk::AdKind kind, std::string adUnitId, int card)
    : _sdk(sdk), _kind(kind), _adUnitId(std::move(adUnitId)), _card(card) {}

HouseAd::~HouseAd() {
    if (HouseAdOverlay* overlay = _overlay.Get()) overlay->Dismiss();
}

void HouseAd::Post(std::function<void(HouseAd&)> call) {
    // The weak reference lets the ad die while a call is queued; the call is then dropped.
    std::weak_ptr<HouseAd> self = weak_from_this();
    _sdk.Calls().Post([self, call = std::move(call)] {
        if (auto ad = self.lock(); ad && !ad->_destroyed) call(*ad);
    });
}

void HouseAd::Show(std::function<void()> onReward) {
    // CanShowAd is tested first, so a spent ad uses up no forced failure. A forced failure leaves
    // _shown false, and the same ad can be tried again.
    if (!CanShowAd() || _sdk.TakeShowFailure()) {
        const std::string error = _shown ? "The ad was shown already" : "The house ad could not be shown";
        Post([error](HouseAd& ad) { ad.OnAdFullScreenContentFailed(error); });
        return;
    }
    _shown = true;
    const bool rewarded = _kind == IAdsSdk::AdKind::Rewarded;
    HouseAdOverlay::Options options;
    options.rewarded = rewarded;
    options.card = _card;
    options.seconds =
        rewarded ? _sdk.Settings()._houseRewardedSeconds : _sdk.Settings()._houseInterstitialSeconds;
    options.onReward = [this, onReward = std::move(onReward)] {
        Post([onReward](HouseAd&) {
            if (onReward) onReward();
        });
    };
    options.onClosed = [this] { Post([](HouseAd& ad) { ad.OnAdFullScreenContentClosed(); }); };
    options.onClicked = [this] { Post([](HouseAd& ad) { ad.OnAdClicked(); }); };
    _overlay = HouseAdOverlay::Open(_sdk.GetEngine().scene(), std::move(options));
}

void HouseAd::Destroy() {
    _destroyed = true;
    if (HouseAdOverlay* overlay = _overlay.Get()) overlay->Dismiss();
    _overlay.Reset();
}

}  // namespace lh
