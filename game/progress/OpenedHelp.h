#pragma once
// A level whose hint was bought.
#include "game/base/LevelsWorlds.h"

namespace lh {

struct OpenedHelp {
    int LevelNumber = 0;
    LevelsWorlds World = LevelsWorlds::simple;
};

}  // namespace lh
