/*
 * Stands between a leave request of the level UI and the leave itself: the hook installed by
 * Initialize passes the leave callback to TryShowAds, which runs it at once or hands it to the
 * interstitial to run on close. The time of the last show is static and carries over from one
 * level scene's controller to the next, while the wait flag, its start and its number belong to
 * one controller. A shared flag, cleared in the destructor, tells hooks and close callbacks that
 * outlive the controller not to touch it.
 */
#include "game/ads/PlaySceneAdsController.h"

#include <cmath>

#include "engine/base/Str.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/di/DiContainer.h"
#include "game/ads/AdsSettings.h"
#include "game/ads/IInterstitial.h"
#include "game/level/play/GameUIHandle.h"

namespace lh {

void PlaySceneAdsController::Bind(DiContainer& c, GameUIHandle* ui, Engine& engine) {
    IInterstitial* interstitial = c.TryResolve<IInterstitial>();
    const AdsSettings* settings = c.TryResolve<AdsSettings>();
    if (!interstitial || !settings || !ui) return;
    Time& time = engine.time();
    c.BindSingle<PlaySceneAdsController>([=, &time](DiContainer&) {
        return std::make_shared<PlaySceneAdsController>(
            ui, *interstitial, settings->_interstitialPeriod, [&time] { return time.GameTime(); },
            [&time] { return time.RealtimeSinceStartup(); });
    });
}

PlaySceneAdsController::PlaySceneAdsController(GameUIHandle* ui, IInterstitial& interstitial,
                                               float interstitialPeriod, std::function<double()> gameTime,
                                               std::function<double()> realTime)
    : _ui(ui),
      _interstitial(interstitial),
      _interstitialPeriod(interstitialPeriod),
      _gameTime(std::move(gameTime)),
      _realTime(std::move(realTime)) {
    // A later controller keeps the running time, so loading another level scene does not put off
    // the next interstitial.
    if (!HasLastShowedTime) {
        LastShowedTime = _gameTime();
        HasLastShowedTime = true;
    }
}

PlaySceneAdsController::~PlaySceneAdsController() {
    *_alive = false;
}

// The hook the controller installs in the level UI; its type tells the controller's own hook
// from one installed by someone else.
struct PlaySceneAdsController::LeaveHook {
    PlaySceneAdsController* owner;
    std::weak_ptr<bool> alive;
    void operator()(const std::string& reason, std::function<void()> leave) const {
        // With the controller gone the level is still left, just without an ad.
        if (auto a = alive.lock(); a && *a)
            owner->TryShowAds(reason, std::move(leave));
        else if (leave)
            leave();
    }
};

void PlaySceneAdsController::Initialize() {
    if (GameUIHandle* ui = _ui.Get()) ui->BeforeLeaveLevel = LeaveHook{this, _alive};
}

void PlaySceneAdsController::Dispose() {
    GameUIHandle* ui = _ui.Get();
    if (!ui) return;
    // The target type rules out a foreign hook, and the owner rules out the hook of another
    // controller on the same UI.
    if (const auto* hook = ui->BeforeLeaveLevel.target<LeaveHook>(); hook && hook->owner == this)
        ui->BeforeLeaveLevel = nullptr;
}

void PlaySceneAdsController::TryShowAds(const std::string& reason, std::function<void()> leaveLevel) {
    if (_isWaitingForAd) {
        if (_realTime() - _waitStartTime <= WaitTimeoutSeconds) return;
        Log::Warning("The interstitial of the last leave never closed; leaving without it");
        _isWaitingForAd = false;
    }
    const bool ready = _interstitial.IsReady();
    const double since = _gameTime() - LastShowedTime;
    Log::Info(Cat("TryShowAds IsReady = ", ready ? "True" : "False", " time = ", since));
    // Strictly more: with a period of 60, exactly 60 s since the last show leaves without an ad.
    if (ready && since > _interstitialPeriod) {
        Log::Info("Interstitial Show");
        _isWaitingForAd = true;
        _waitStartTime = _realTime();
        LastShowedTime = _gameTime();
        // If wait 1 timed out and a second show began, the late close of the first finds 1 != 2
        // and returns.
        const uint64_t wait = ++_wait;
        std::weak_ptr<bool> alive = _alive;
        _interstitial.Show(
            [this, alive, wait, leaveLevel = std::move(leaveLevel)] {
                // A close that comes after the wait was given up leaves nothing a second time.
                if (auto a = alive.lock(); !a || !*a || wait != _wait || !_isWaitingForAd) return;
                // Lowered before the leave; no member is touched after it, since leaving may
                // destroy the controller.
                _isWaitingForAd = false;
                if (leaveLevel) leaveLevel();
            },
            "Level" + reason);
        return;
    }
    if (leaveLevel) leaveLevel();
}

}  // namespace lh
