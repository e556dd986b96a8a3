#include "game/navigation/SceneLoader.h"

#include "engine/core/SceneManager.h"
#include "game/analytics/AnalyticsEvents.h"

namespace lh {

void SceneLoader::LoadScene(const std::string& sceneName) {
    AnalyticsEvents::SceneLoadRequested();
    _scenes.LoadScene(sceneName);
}

}  // namespace lh
