/*
 * Gives the player model a starting world and level when its current world is Undefined.
 */
#include "game/progress/legacy/SynchronizeOldToNew.h"

#include "game/progress/PlayerGameModel.h"
#include "game/progress/legacy/PlayerData.h"

namespace lh {

void SynchronizeOldToNew(PlayerGameModel& model) {
    if (model.CurrentWorld() != LevelsWorlds::Undefined) return;
    // LoadData sets this level to 0, which leads to the fallback of level 1.
    if (PlayerData::lastOpenedLevel.level > 1) {
        model.SetCurrentWorld(PlayerData::lastOpenedLevel.world);
        model.SetCurrentLevel(PlayerData::lastOpenedLevel.level);
    } else {
        model.SetCurrentWorld(LevelsWorlds::simple);
        model.SetCurrentLevel(1);
    }
}

}  // namespace lh
