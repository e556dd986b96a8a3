/*
 * Forwards the scene's two frame callbacks to the container's matching tick passes.
 */
#include "game/navigation/SystemsTicker.h"

#include "engine/di/DiContainer.h"

namespace lh {

void SystemsTicker::Update() {
    _container.Tick();
}

void SystemsTicker::LateUpdate() {
    _container.LateTick();
}

}  // namespace lh
