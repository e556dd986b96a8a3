#pragma once
// Put into every loaded scene by the application-wide installer: ticks the application-wide
// container with the scene's frames (the analytics rows, the next music track).
#include "engine/core/Component.h"

namespace lh {

class DiContainer;

class SystemsTicker : public Component {
public:
    // The container must outlive the scene.
    explicit SystemsTicker(DiContainer& container) : _container(container) {}

protected:
    void Update() override;
    void LateUpdate() override;

private:
    DiContainer& _container;
};

}  // namespace lh
