#pragma once
// Connects the event catalogue to the player model and to scene loading for the whole run.
// Created once by the application-wide installer; it attaches the catalogue at once, so the
// services initialized before it (the ads) can already report.
#include <string>

#include "engine/di/IDisposable.h"
#include "engine/di/IInitializable.h"
#include "game/analytics/AnalyticsServices.h"

namespace lh {

class PlayerGameModel;

class AnalyticsController : public IInitializable, public IDisposable {
public:
    // The services and the model must outlive the controller.
    AnalyticsController(const AnalyticsServices& services, PlayerGameModel& playerGameModel);
    // Detaches the catalogue.
    ~AnalyticsController() override;
    AnalyticsController(const AnalyticsController&) = delete;
    AnalyticsController& operator=(const AnalyticsController&) = delete;

    // Sets the player up with the solved-level count, follows scene loads and reports the
    // active scene (when one is loaded).
    void Initialize() override;
    // Stops following scene loads and the quit.
    void Dispose() override;

private:
    void OnSceneLoaded(const std::string& sceneName);
    // Quitting a desktop run is its last trip to the background: the session end is kept and
    // reported at the next start.
    void OnQuitting();

    AnalyticsServices _services;
    PlayerGameModel& _playerGameModel;
    bool _subscribed = false;
};

}  // namespace lh
