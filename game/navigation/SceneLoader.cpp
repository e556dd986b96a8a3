/*
 * Reports each scene request to analytics, then passes the scene name on unchanged.
 */
#include "game/navigation/SceneLoader.h"

#include "engine/core/SceneManager.h"
#include "engine/di/DiContainer.h"
#include "game/analytics/AnalyticsEvents.h"

namespace lh {

void SceneLoader::Bind(DiContainer& container, SceneManager& scenes) {
    // The factory captures the scene manager by reference, as the loader it makes does.
    container
        .BindSingle<SceneLoader>([&scenes](DiContainer&) { return std::make_shared<SceneLoader>(scenes); })
        .As<ISceneLoader>();
}

void SceneLoader::LoadScene(const std::string& sceneName) {
    AnalyticsEvents::SceneLoadRequested();
    _scenes.LoadScene(sceneName);
}

}  // namespace lh
