#include "engine/di/SceneContext.h"

#include "engine/core/Scene.h"

namespace lh {

SceneContext::SceneContext(DiContainer* parent, std::vector<Installer> installers)
    : _container(parent), _installers(std::move(installers)) {}

SceneContext* SceneContext::Of(const Scene& scene) {
    return scene.FindObjectOfType<SceneContext>(true);
}

void SceneContext::Awake() {
    for (const Installer& install : _installers)
        if (install) install(_container);
    _installers.clear();
    // Unloading comes before any object is destroyed, so controllers dispose while the scene
    // objects they hold are still alive.
    _unloadingHandler = scene().Unloading.Add([this] { _container.DisposeAll(); });
    _container.InitializeAll();
}

void SceneContext::Update() {
    _container.Tick();
}

void SceneContext::LateUpdate() {
    _container.LateTick();
}

void SceneContext::OnDestroy() {
    scene().Unloading.Remove(_unloadingHandler);
    _container.DisposeAll();
}

}  // namespace lh
