#pragma once
// The level last opened in the older game's menus; held in memory only.
#include "game/base/LevelsWorlds.h"

namespace lh {

struct LastOpenedLevelType {
    LevelsWorlds world = LevelsWorlds::simple;
    int level = 0;
};

}  // namespace lh
