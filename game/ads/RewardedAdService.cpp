/*
 * Runs one show at a time over an ad slot that does the loading. Show keeps the callbacks and the
 * placement, and the ad's reward callback only sets a flag. The show then ends by a close, a
 * failure or the watchdog in Tick, and each of these goes through FinishShow, which asks for the
 * next ad before it calls the caller back.
 */
#include "game/ads/RewardedAdService.h"

#include "engine/core/Log.h"
#include "game/ads/AdsInitialization.h"
#include "game/ads/IFullScreenAd.h"
#include "game/analytics/AnalyticsEvents.h"

namespace lh {

RewardedAdService::RewardedAdService(IAdsSdk& sdk, AdsInitialization& initialization,
                                     const std::string& adUnitId, IAnalyticsSdk* analytics,
                                     std::function<double()> now)
    : _slot(sdk, initialization, IAdsSdk::AdKind::Rewarded, adUnitId, analytics, std::move(now), "Rewarded",
            {.loaded = [this] { OnReadyChanged(); },
             .closed = [this] { OnClosed(); },
             .failedToShow = [this](const std::string& error) { OnFailedToShow(error); },
             .clicked = [this] { AnalyticsEvents::AdClicked(true, _placementId); }}) {}

void RewardedAdService::Initialize() {
    _slot.Start();
}

void RewardedAdService::Tick() {
    _slot.Tick();
    if (_slot.ShowOutlasted(ShowTimeoutSeconds)) {
        Log::Warning("Rewarded ad never closed; the show ends");
        _slot.Destroy();
        // A reward earned before the ad got stuck still counts as a success.
        AnalyticsEvents::RewardedResult(_placementId, _rewardEarned);
        FinishShow(_rewardEarned);
    }
}

bool RewardedAdService::IsReady() const {
    return _slot.CanShow();
}

void RewardedAdService::Show(const std::string& placementId, Callback onSuccess, Callback onFailed) {
    if (_slot.IsShowing()) return;
    if (!_slot.CanShow()) {
        AnalyticsEvents::RewardedNotReady(placementId);
        if (onFailed) onFailed(placementId);
        _slot.Load();
        return;
    }
    _onSuccess = std::move(onSuccess);
    _onFailed = std::move(onFailed);
    _placementId = placementId;
    // The show is begun and the reward flag cleared before the ad is asked to show, so a callback
    // that comes during that call is not lost.
    _slot.BeginShow();
    _rewardEarned = false;
    OnReadyChanged();
    AnalyticsEvents::RewardedShow(placementId);
    _slot.Ad()->Show([this] {
        if (_slot.IsShowing()) _rewardEarned = true;
    });
}

void RewardedAdService::OnClosed() {
    if (!_slot.IsShowing()) return;
    AnalyticsEvents::RewardedResult(_placementId, _rewardEarned);
    FinishShow(_rewardEarned);
}

void RewardedAdService::OnFailedToShow(const std::string& error) {
    if (!_slot.IsShowing()) return;
    Log::Warning("Rewarded ad failed to show: " + error);
    AnalyticsEvents::RewardedFailedToShow(_placementId);
    FinishShow(false);
}

void RewardedAdService::FinishShow(bool isSuccess) {
    // Callbacks and placement move to locals and the members are reset before anything is called
    // back, so a callback may start the next show without its data being wiped here.
    Callback onSuccess = std::move(_onSuccess);
    Callback onFailed = std::move(_onFailed);
    const std::string placement = std::move(_placementId);
    _slot.EndShow();
    _rewardEarned = false;
    // A moved-from function or string holds an unspecified value, so the members are emptied
    // explicitly.
    _onSuccess = nullptr;
    _onFailed = nullptr;
    _placementId.clear();
    _slot.Load();
    OnReadyChanged();
    if (isSuccess) {
        if (onSuccess) onSuccess(placement);
    } else if (onFailed) {
        onFailed(placement);
    }
}

}  // namespace lh
