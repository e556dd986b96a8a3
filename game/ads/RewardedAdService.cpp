#include "game/ads/RewardedAdService.h"

#include "engine/core/Log.h"
#include "game/ads/AdsInitialization.h"
#include "game/ads/IFullScreenAd.h"
#include "game/analytics/AnalyticsEvents.h"

namespace lh {

RewardedAdService::RewardedAdService(IAdsSdk& sdk, AdsInitialization& initialization,
                                     const std::string& adUnitId, IAnalyticsSdk* analytics,
                                     std::function<double()> now)
    : _initialization(initialization),
      _now(now),
      _slot(sdk, IAdsSdk::AdKind::Rewarded, adUnitId, analytics, now, "Rewarded",
            {.loaded = [this] { OnReadyChanged(); },
             .closed = [this] { OnClosed(); },
             .failedToShow = [this](const std::string& error) { OnFailedToShow(error); },
             .clicked = [this] { AnalyticsEvents::AdClicked(true, _placementId); }}) {}

RewardedAdService::~RewardedAdService() {
    if (_initializedHandler) _initialization.OnInitialized.Remove(_initializedHandler);
}

void RewardedAdService::Initialize() {
    if (_initialization.IsInitialized())
        Load();
    else if (!_initializedHandler)
        _initializedHandler = _initialization.OnInitialized.Add([this] { Load(); });
}

void RewardedAdService::Tick() {
    if (_slot.IsRetryDue()) Load();
    if (_isShowing && _now() - _showStartTime > ShowTimeoutSeconds) {
        Log::Warning("Rewarded ad never closed; the show ends");
        _slot.Destroy();
        AnalyticsEvents::RewardedResult(_placementId, _rewardEarned);
        FinishShow(_rewardEarned);
    }
}

void RewardedAdService::Load() {
    if (_slot.IsLoading() || _isShowing || !_initialization.IsInitialized()) return;
    _slot.Load();
}

bool RewardedAdService::IsReady() const {
    return !_isShowing && _slot.CanShow();
}

void RewardedAdService::Show(const std::string& placementId, Callback onSuccess, Callback onFailed) {
    if (_isShowing) return;
    if (!_slot.CanShow()) {
        AnalyticsEvents::RewardedNotReady(placementId);
        if (onFailed) onFailed(placementId);
        Load();
        return;
    }
    _onSuccess = std::move(onSuccess);
    _onFailed = std::move(onFailed);
    _placementId = placementId;
    _isShowing = true;
    _rewardEarned = false;
    _showStartTime = _now();
    OnReadyChanged();
    AnalyticsEvents::RewardedShow(placementId);
    _slot.Ad()->Show([this] {
        if (_isShowing) _rewardEarned = true;
    });
}

void RewardedAdService::OnClosed() {
    if (!_isShowing) return;
    AnalyticsEvents::RewardedResult(_placementId, _rewardEarned);
    FinishShow(_rewardEarned);
}

void RewardedAdService::OnFailedToShow(const std::string& error) {
    if (!_isShowing) return;
    Log::Warning("Rewarded ad failed to show: " + error);
    AnalyticsEvents::RewardedFailedToShow(_placementId);
    FinishShow(false);
}

void RewardedAdService::FinishShow(bool isSuccess) {
    Callback onSuccess = std::move(_onSuccess);
    Callback onFailed = std::move(_onFailed);
    const std::string placement = std::move(_placementId);
    _isShowing = false;
    _rewardEarned = false;
    _onSuccess = nullptr;
    _onFailed = nullptr;
    _placementId.clear();
    Load();
    OnReadyChanged();
    if (isSuccess) {
        if (onSuccess) onSuccess(placement);
    } else if (onFailed) {
        onFailed(placement);
    }
}

}  // namespace lh
