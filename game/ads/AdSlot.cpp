/*
 * Takes one ad at a time from load to show to replacement. Start waits for the network if need be,
 * Load asks the sdk, and OnLoaded either schedules a retry, which a later Tick picks up, or keeps
 * the ad and forwards its events to the handlers. The owner has to keep calling Tick and to
 * bracket a show with BeginShow and EndShow, because _isShowing is what holds back loads.
 */
#include "game/ads/AdSlot.h"

#include "engine/core/Log.h"
#include "game/ads/AdsInitialization.h"
#include "game/ads/IFullScreenAd.h"
#include "game/analytics/IAnalyticsSdk.h"

namespace lh {

AdSlot::AdSlot(IAdsSdk& sdk, AdsInitialization& initialization, IAdsSdk::AdKind kind, std::string adUnitId,
               IAnalyticsSdk* analytics, std::function<double()> now, std::string name, Handlers handlers)
    : _sdk(sdk),
      _initialization(initialization),
      _kind(kind),
      _adUnitId(std::move(adUnitId)),
      _analytics(analytics),
      _now(now),
      _name(std::move(name)),
      _handlers(std::move(handlers)),
      _retry(std::move(now)) {}

AdSlot::~AdSlot() {
    *_alive = false;
    if (_initializedHandler) _initialization.OnInitialized.Remove(_initializedHandler);
    Destroy();
}

void AdSlot::Start() {
    if (_initialization.IsInitialized())
        Load();
    else if (!_initializedHandler)
        _initializedHandler = _initialization.OnInitialized.Add([this] { Load(); });
}

void AdSlot::Tick() {
    if (_retry.IsDue()) Load();
}

void AdSlot::Load() {
    if (_isLoading || _isShowing || !_initialization.IsInitialized()) return;
    _isLoading = true;
    // Cancel keeps the attempt count, so if this load fails too the back-off goes on growing, for
    // example from 2 to 4 seconds.
    _retry.Cancel();
    Destroy();
    std::weak_ptr<bool> alive = _alive;
    // The callback tests the weak flag before it touches this, so a result that arrives after the
    // destructor has begun is dropped.
    _sdk.Load(_kind, _adUnitId, [this, alive](std::shared_ptr<IFullScreenAd> ad, const std::string& error) {
        if (auto a = alive.lock(); a && *a) OnLoaded(std::move(ad), error);
    });
}

void AdSlot::OnLoaded(std::shared_ptr<IFullScreenAd> ad, const std::string& error) {
    _isLoading = false;
    // An ad that comes with an error text counts as a failure and is not kept.
    if (!ad || !error.empty()) {
        Log::Warning(_name + " ad failed to load: " + (error.empty() ? std::string("no ad") : error));
        _retry.Schedule();
        return;
    }
    _retry.Reset();
    _ad = std::move(ad);
    _closedId = _ad->OnAdFullScreenContentClosed.Add([this] {
        if (_handlers.closed) _handlers.closed();
    });
    _failedId = _ad->OnAdFullScreenContentFailed.Add([this](const std::string& e) {
        if (_handlers.failedToShow) _handlers.failedToShow(e);
    });
    _clickedId = _ad->OnAdClicked.Add([this] {
        if (_handlers.clicked) _handlers.clicked();
    });
    if (_analytics)
        _analytics->HandOverAdImpressions(
            _kind == IAdsSdk::AdKind::Rewarded ? AdType::RewardedVideo : AdType::Interstitial, _adUnitId);
    if (_handlers.loaded) _handlers.loaded();
}

bool AdSlot::CanShow() const {
    return !_isShowing && _ad && _ad->CanShowAd();
}

void AdSlot::Destroy() {
    if (!_ad) return;
    // With _ad emptied first, a nested Destroy returns at once and Ad() is null while the ad is
    // torn down.
    std::shared_ptr<IFullScreenAd> ad = std::move(_ad);
    ad->OnAdFullScreenContentClosed.Remove(_closedId);
    ad->OnAdFullScreenContentFailed.Remove(_failedId);
    ad->OnAdClicked.Remove(_clickedId);
    ad->Destroy();
}

}  // namespace lh
