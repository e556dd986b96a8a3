#include "game/analytics/AnalyticsController.h"

#include "engine/core/Engine.h"
#include "game/analytics/AnalyticsEvents.h"
#include "game/progress/PlayerGameModel.h"

namespace lh {

AnalyticsController::AnalyticsController(const AnalyticsServices& services, PlayerGameModel& playerGameModel)
    : _services(services), _playerGameModel(playerGameModel) {
    AnalyticsEvents::Attach(_services);
}

AnalyticsController::~AnalyticsController() {
    Dispose();
    AnalyticsEvents::Detach();
}

void AnalyticsController::Initialize() {
    if (!_services.engine || _subscribed) return;
    AnalyticsEvents::SetupPlayer(static_cast<int>(_playerGameModel.SolvedLevels.SolvedLevels.size()));
    _services.engine->scenes().SceneLoaded.Add(this, &AnalyticsController::OnSceneLoaded);
    _services.engine->Quitting.Add(this, &AnalyticsController::OnQuitting);
    _subscribed = true;
    // Before the first scene is loaded there is no screen yet; its load reports it.
    const std::string& active = _services.engine->scenes().ActiveName();
    if (!active.empty()) AnalyticsEvents::ScreenOpened(active);
}

void AnalyticsController::Dispose() {
    if (!_subscribed) return;
    _services.engine->scenes().SceneLoaded.Remove(this, &AnalyticsController::OnSceneLoaded);
    _services.engine->Quitting.Remove(this, &AnalyticsController::OnQuitting);
    _subscribed = false;
}

// Loading here always replaces the scene (single mode), so every load is a screen.
void AnalyticsController::OnSceneLoaded(const std::string& sceneName) {
    AnalyticsEvents::ScreenOpened(sceneName);
}

void AnalyticsController::OnQuitting() {
    AnalyticsEvents::AppPause(true);
}

}  // namespace lh
