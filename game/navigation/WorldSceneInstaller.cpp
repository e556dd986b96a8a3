/*
 * Binds the map's screen, then a controller built from it, the player model, the scene loader and
 * two settings objects. The screen is bound ahead of the check, so a missing model, loader or
 * settings object leaves it bound without a controller.
 */
#include "game/navigation/WorldSceneInstaller.h"

#include <memory>

#include "engine/core/Log.h"
#include "engine/di/DiContainer.h"
#include "game/base/ISceneLoader.h"
#include "game/level/GameLevelsSettings.h"
#include "game/navigation/WorldsSceneController.h"
#include "game/navigation/WorldsSceneUI.h"
#include "game/navigation/WorldsSettings.h"
#include "game/progress/PlayerGameModel.h"

namespace lh {

void WorldSceneInstaller::operator()(DiContainer& c) const {
    WorldsSceneUI* ui = _ui.Get();
    c.BindInstance(ui);
    auto* model = c.Resolve<PlayerGameModel>();
    auto* loader = c.Resolve<ISceneLoader>();
    auto* worlds = c.Resolve<WorldsSettings>();
    auto* levels = c.Resolve<GameLevelsSettings>();
    if (!ui || !model || !loader || !worlds || !levels) {
        Log::Error(
            "WorldsScene: the map needs its UI, the player model, scene loader, worlds and levels settings");
        return;
    }
    // The captured pointers are dereferenced when the factory runs, so their objects must live
    // until then.
    c.BindSingle<WorldsSceneController>([=](DiContainer&) {
        return std::make_shared<WorldsSceneController>(*ui, *model, *loader, *worlds, *levels);
    });
}

}  // namespace lh
