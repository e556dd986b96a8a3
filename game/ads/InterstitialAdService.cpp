#include "game/ads/InterstitialAdService.h"

#include "engine/core/Log.h"
#include "game/ads/AdsInitialization.h"
#include "game/ads/IFullScreenAd.h"
#include "game/analytics/AnalyticsEvents.h"

namespace lh {

InterstitialAdService::InterstitialAdService(IAdsSdk& sdk, AdsInitialization& initialization,
                                             const std::string& adUnitId, IAnalyticsSdk* analytics,
                                             std::function<double()> now)
    : _initialization(initialization),
      _now(now),
      _slot(sdk, IAdsSdk::AdKind::Interstitial, adUnitId, analytics, now, "Interstitial",
            {.closed = [this] { Finish(); },
             .failedToShow = [this](const std::string& error) { OnFailedToShow(error); },
             .clicked = [this] { AnalyticsEvents::AdClicked(false, _placement); }}) {}

InterstitialAdService::~InterstitialAdService() {
    if (_initializedHandler) _initialization.OnInitialized.Remove(_initializedHandler);
}

void InterstitialAdService::Initialize() {
    if (_initialization.IsInitialized())
        Load();
    else if (!_initializedHandler)
        _initializedHandler = _initialization.OnInitialized.Add([this] { Load(); });
}

void InterstitialAdService::Tick() {
    if (_slot.IsRetryDue()) Load();
    if (_isShowing && _now() - _showStartTime > ShowTimeoutSeconds) {
        Log::Warning("Interstitial ad never closed; the show ends");
        _slot.Destroy();
        Finish();
    }
}

void InterstitialAdService::Load() {
    if (_slot.IsLoading() || _isShowing || !_initialization.IsInitialized()) return;
    _slot.Load();
}

bool InterstitialAdService::IsReady() const {
    return !_isShowing && _slot.CanShow();
}

void InterstitialAdService::Show(std::function<void()> onClosed, const std::string& placement) {
    if (_isShowing) return;
    if (!_slot.CanShow()) {
        Load();
        if (onClosed) onClosed();
        return;
    }
    _onClosed = std::move(onClosed);
    _isShowing = true;
    _showStartTime = _now();
    _placement = placement.empty() ? std::string(DefaultPlacement) : placement;
    AnalyticsEvents::InterstitialShow(_placement);
    _slot.Ad()->Show(nullptr);
}

void InterstitialAdService::OnFailedToShow(const std::string& error) {
    if (!_isShowing) return;
    Log::Warning("Interstitial ad failed to show: " + error);
    AnalyticsEvents::InterstitialFailedToShow(_placement);
    Finish();
}

void InterstitialAdService::Finish() {
    if (!_isShowing) return;
    std::function<void()> onClosed = std::move(_onClosed);
    _onClosed = nullptr;
    _isShowing = false;
    Load();
    if (onClosed) onClosed();
}

}  // namespace lh
