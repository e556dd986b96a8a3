/*
 * Ties each navigation scene's name to a lambda that builds that scene when the scene manager
 * calls it.
 */
#include "game/scenes/NavigationScenes.h"

#include "engine/core/SceneManager.h"
#include "game/scenes/ConstructorScene.h"
#include "game/scenes/LevelsScene.h"
#include "game/scenes/StartScene.h"
#include "game/scenes/WorldsScene.h"

namespace lh {

// The lambdas copy the app pointer and the developer flag, so a later change to the caller's
// variables does not reach them.
void NavigationScenes::Register(SceneManager& scenes, DiContainer* app, bool developer) {
    scenes.Register(StartScene::Name,
                    [app, developer](Scene& scene) { StartScene::Build(scene, app, developer); });
    scenes.Register(WorldsScene::Name, [app](Scene& scene) { WorldsScene::Build(scene, app); });
    scenes.Register(LevelsScene::Name, [app](Scene& scene) { LevelsScene::Build(scene, app); });
    scenes.Register(ConstructorScene::Name, [app](Scene& scene) { ConstructorScene::Build(scene, app); });
}

}  // namespace lh
