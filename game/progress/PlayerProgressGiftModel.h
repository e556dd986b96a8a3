#pragma once
// A level-progress gift the player has taken.
#include "game/base/LevelsWorlds.h"

namespace lh {

struct PlayerProgressGiftModel {
    int Level = 0;
    LevelsWorlds World = LevelsWorlds::simple;
};

}  // namespace lh
