#pragma once
// Whether one world is open.
#include "game/base/LevelsWorlds.h"
#include "game/progress/ReactField.h"

namespace lh {

struct WorldGameModel {
    LevelsWorlds World = LevelsWorlds::simple;
    ReactField<bool> IsOpen{false};
};

}  // namespace lh
