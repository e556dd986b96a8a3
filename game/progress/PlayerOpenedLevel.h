#pragma once
// A level the player may start.
#include "game/base/LevelsWorlds.h"

namespace lh {

struct PlayerOpenedLevel {
    int Level = 0;
    LevelsWorlds World = LevelsWorlds::simple;
};

}  // namespace lh
