/*
 * Binds the existing slider and screen components as instances, which
 * LevelsSceneControllersInstaller later resolves for its controllers.
 */
#include "game/navigation/LevelsSceneUIInstaller.h"

#include "engine/di/DiContainer.h"
#include "game/navigation/LevelsSceneUI.h"
#include "game/navigation/SliderUI.h"

namespace lh {

void LevelsSceneUIInstaller::operator()(DiContainer& c) const {
    c.BindInstance(_sliderUI.Get());
    c.BindInstance(_levelsSceneUI.Get());
}

}  // namespace lh
