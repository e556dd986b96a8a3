#pragma once
// The level scene's rule for interstitials: leaving a level (next, home, restart) shows one
// first when it is ready and more than the settings' period of game time has passed since the
// last one of the run, counted from the first level scene of the run before any was shown.
// While its interstitial shows, further leave requests are dropped; a wait that outlives
// WaitTimeoutSeconds of real time no longer holds later requests back.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/di/IDisposable.h"
#include "engine/di/IInitializable.h"

namespace lh {

class DiContainer;
class Engine;
class GameUIHandle;
class IInterstitial;

class PlaySceneAdsController : public IInitializable, public IDisposable {
public:
    static constexpr double WaitTimeoutSeconds = 90;

    // Game time of the last interstitial shown from a level, or of the first controller of the
    // run; meaningful once HasLastShowedTime.
    static inline double LastShowedTime = 0;
    static inline bool HasLastShowedTime = false;
    // Forgets the run's interstitial time (a fresh run).
    static void ResetRun() {
        LastShowedTime = 0;
        HasLastShowedTime = false;
    }

    // Binds a controller for the level UI into the level scene's container when the game has an
    // interstitial service and ad settings; the engine's clocks time it.
    static void Bind(DiContainer& container, GameUIHandle* ui, Engine& engine);

    // The interstitial must outlive the controller; the clocks give game time and real time.
    PlaySceneAdsController(GameUIHandle* ui, IInterstitial& interstitial, float interstitialPeriod,
                           std::function<double()> gameTime, std::function<double()> realTime);
    ~PlaySceneAdsController() override;

    void Initialize() override;
    void Dispose() override;
    void TryShowAds(const std::string& reason, std::function<void()> leaveLevel);

    bool IsWaitingForAd() const { return _isWaitingForAd; }

private:
    struct LeaveHook;

    Ref<GameUIHandle> _ui;
    IInterstitial& _interstitial;
    float _interstitialPeriod;
    std::function<double()> _gameTime;
    std::function<double()> _realTime;
    bool _isWaitingForAd = false;
    double _waitStartTime = 0;
    // Which wait a close belongs to.
    uint64_t _wait = 0;
    // Tells the hook left in the level UI and a pending close that this controller is gone.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace lh
