/*
 * Binds the strip's controller into the level scene's container, provided that everything it needs
 * is there. If the strip is gone nothing is bound, and if a dependency is missing that is logged,
 * so the level goes on without gifts.
 */
#include "game/rewards/LevelProgressInstaller.h"

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/di/DiContainer.h"
#include "engine/resources/Resources.h"
#include "game/level/GameLevelsSettings.h"
#include "game/level/LevelsSettings.h"
#include "game/progress/PlayerGameModel.h"
#include "game/rewards/LevelProgressControllerUI.h"
#include "game/rewards/LevelProgressUI.h"

namespace lh {

void LevelProgressInstaller::operator()(DiContainer& c) const {
    LevelProgressUI* strip = _strip.Get();
    if (!strip) return;
    auto* model = c.TryResolve<PlayerGameModel>();
    auto* gameLevels = c.TryResolve<GameLevelsSettings>();
    auto* levels = c.TryResolve<LevelsSettings>();
    Resources* resources = strip->engine().GetService<Resources>();
    // The controller takes all of these by reference, so each must be known to exist before the
    // factory below dereferences it.
    if (!model || !gameLevels || !levels || !resources) {
        Log::Warning("GameLevelScene: no level gifts without the player model, level settings and resources");
        return;
    }
    // The pointers are captured by value, as the factory may run after this call has returned and
    // its locals are gone.
    c.BindSingle<LevelProgressControllerUI>([=](DiContainer& scene) {
        return std::make_shared<LevelProgressControllerUI>(*strip, *model, *gameLevels, *levels, scene,
                                                           *resources);
    });
}

}  // namespace lh
