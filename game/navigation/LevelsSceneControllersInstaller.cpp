/*
 * Binds the slider's controller and the controller of the screen around it, once everything they
 * need has been resolved. All six collaborators are required, so a missing one is logged and
 * leaves the container without either controller.
 */
#include "game/navigation/LevelsSceneControllersInstaller.h"

#include <memory>

#include "engine/core/Log.h"
#include "engine/di/DiContainer.h"
#include "game/base/ISceneLoader.h"
#include "game/level/GameLevelsSettings.h"
#include "game/navigation/LevelsSceneController.h"
#include "game/navigation/LevelsSceneUI.h"
#include "game/navigation/SliderController.h"
#include "game/navigation/SliderUI.h"
#include "game/navigation/WorldsSettings.h"
#include "game/progress/PlayerGameModel.h"

namespace lh {

void LevelsSceneControllersInstaller::operator()(DiContainer& c) const {
    auto* slider = c.Resolve<SliderUI>();
    auto* ui = c.Resolve<LevelsSceneUI>();
    auto* model = c.Resolve<PlayerGameModel>();
    auto* levels = c.Resolve<GameLevelsSettings>();
    auto* loader = c.Resolve<ISceneLoader>();
    auto* worlds = c.Resolve<WorldsSettings>();
    if (!slider || !ui || !model || !levels || !loader || !worlds) {
        Log::Error(
            "LevelsScene: the slider needs its UI, the player model, level settings, scene loader and "
            "worlds settings");
        return;
    }
    // Pointers are captured by value because the factory may run after this function has returned.
    c.BindSingle<SliderController>(
        [=](DiContainer&) { return std::make_shared<SliderController>(*slider, *model, *levels); });
    c.BindSingle<LevelsSceneController>([=](DiContainer& d) {
        // The slider controller comes from the container, so the screen listens to the same one
        // that is bound above; that binding must exist, as the result is dereferenced unchecked.
        return std::make_shared<LevelsSceneController>(*ui, *d.Resolve<SliderController>(), *model, *loader,
                                                       *worlds);
    });
}

}  // namespace lh
