/*
 * Drives one ad slot and gives the caller a single onClosed for an accepted show. Show marks the
 * slot as showing and hands over the ad. Closing, failure and the timeout in Tick all lead to
 * Finish, where the first one to arrive ends the show and later ones are ignored.
 */
#include "game/ads/InterstitialAdService.h"

#include "engine/core/Log.h"
#include "game/ads/AdsInitialization.h"
#include "game/ads/IFullScreenAd.h"
#include "game/analytics/AnalyticsEvents.h"

namespace lh {

InterstitialAdService::InterstitialAdService(IAdsSdk& sdk, AdsInitialization& initialization,
                                             const std::string& adUnitId, IAnalyticsSdk* analytics,
                                             std::function<double()> now)
    : _slot(sdk, initialization, IAdsSdk::AdKind::Interstitial, adUnitId, analytics, std::move(now),
            "Interstitial",
            {.closed = [this] { Finish(); },
             .failedToShow = [this](const std::string& error) { OnFailedToShow(error); },
             .clicked = [this] { AnalyticsEvents::AdClicked(false, _placement); }}) {}

void InterstitialAdService::Initialize() {
    _slot.Start();
}

void InterstitialAdService::Tick() {
    _slot.Tick();
    if (_slot.ShowOutlasted(ShowTimeoutSeconds)) {
        Log::Warning("Interstitial ad never closed; the show ends");
        _slot.Destroy();
        Finish();
    }
}

bool InterstitialAdService::IsReady() const {
    return _slot.CanShow();
}

void InterstitialAdService::Show(std::function<void()> onClosed, const std::string& placement) {
    if (_slot.IsShowing()) return;
    if (!_slot.CanShow()) {
        // Asks for an ad for a later show, while the caller goes on without waiting.
        _slot.Load();
        if (onClosed) onClosed();
        return;
    }
    // The callback, the showing state and the placement are set before the ad is shown, because
    // its events rely on them.
    _onClosed = std::move(onClosed);
    _slot.BeginShow();
    _placement = placement.empty() ? std::string(DefaultPlacement) : placement;
    AnalyticsEvents::InterstitialShow(_placement);
    _slot.Ad()->Show(nullptr);
}

void InterstitialAdService::OnFailedToShow(const std::string& error) {
    if (!_slot.IsShowing()) return;
    Log::Warning("Interstitial ad failed to show: " + error);
    AnalyticsEvents::InterstitialFailedToShow(_placement);
    Finish();
}

void InterstitialAdService::Finish() {
    if (!_slot.IsShowing()) return;
    // The callback is moved out and run last: it may call Show again, which stores a new one, and
    // by then the old show has ended.
    std::function<void()> onClosed = std::move(_onClosed);
    _onClosed = nullptr;
    _slot.EndShow();
    _slot.Load();
    if (onClosed) onClosed();
}

}  // namespace lh
