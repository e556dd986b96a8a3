#pragma once
// The levels the player may start; never shortened.
#include <vector>

#include "game/base/LevelsWorlds.h"
#include "game/progress/PlayerOpenedLevel.h"

namespace lh {

class PlayerOpenedLevels {
public:
    // At most one entry per (level, world).
    std::vector<PlayerOpenedLevel> Levels;

    // Appends the level unless it is listed already. Does not save.
    void Add(int level, LevelsWorlds world);
    // That world's entries, in stored order.
    std::vector<PlayerOpenedLevel> GetLevels(LevelsWorlds world) const;
};

}  // namespace lh
