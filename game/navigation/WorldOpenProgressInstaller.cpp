/*
 * Looks up what the world offer needs and binds its controller. Worlds settings are optional, and
 * their absence ends the install silently; the other four are required and share one check, so a
 * single log message stands for whichever is missing.
 */
#include "game/navigation/WorldOpenProgressInstaller.h"

#include <memory>

#include "engine/core/Log.h"
#include "engine/di/DiContainer.h"
#include "game/base/ISceneLoader.h"
#include "game/level/play/GameController.h"
#include "game/level/play/GameUIHandle.h"
#include "game/navigation/WorldOpenProgressController.h"
#include "game/navigation/WorldsSettings.h"
#include "game/progress/PlayerGameModel.h"
#include "game/rewards/LevelProgressControllerUI.h"

namespace lh {

void WorldOpenProgressInstaller::operator()(DiContainer& c) const {
    // A headless run of one level has no world map, hence no worlds to offer.
    auto* worlds = c.TryResolve<WorldsSettings>();
    if (!worlds) return;
    auto* model = c.Resolve<PlayerGameModel>();
    auto* controller = c.Resolve<GameController>();
    auto* ui = c.Resolve<GameUIHandle>();
    auto* loader = c.Resolve<ISceneLoader>();
    if (!model || !controller || !ui || !loader) {
        Log::Error(
            "GameLevelScene: the world offer needs the player model, worlds settings, level controller, "
            "level UI and scene loader");
        return;
    }
    // The pointers are captured by value and dereferenced only when the factory runs, so their
    // objects must still exist then. The rewards UI is looked up at that point, and null is passed
    // on when it is not bound.
    c.BindSingle<WorldOpenProgressController>([=](DiContainer& scene) {
        return std::make_shared<WorldOpenProgressController>(*model, *worlds, *controller, *ui, *loader,
                                                             scene.TryResolve<LevelProgressControllerUI>());
    });
}

}  // namespace lh
