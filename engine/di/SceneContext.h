#pragma once
// Owns a scene's container, a child of the application-wide one. The scene builder adds it to
// an active object once the objects its installers bind exist: Awake runs the installers and
// the initialize pass; Update and LateUpdate tick; the scene unloading (or this component's
// destruction) runs the dispose pass, and the container goes with the component.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/di/DiContainer.h"

namespace lh {

class Scene;

class SceneContext : public Component {
public:
    // The parent may be null; when given it must outlive the scene.
    SceneContext(DiContainer* parent, std::vector<Installer> installers);

    DiContainer& Container() { return _container; }
    // The scene's context (also on an inactive object), or null when it has none.
    static SceneContext* Of(const Scene& scene);

protected:
    void Awake() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    DiContainer _container;
    std::vector<Installer> _installers;
    Event<>::Id _unloadingHandler = 0;
};

}  // namespace lh
