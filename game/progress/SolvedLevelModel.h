#pragma once
// The best result of one solved level.
#include "game/base/LevelsWorlds.h"

namespace lh {

struct SolvedLevelModel {
    SolvedLevelModel() = default;
    SolvedLevelModel(LevelsWorlds world, int level, int stars, int coins)
        : World(world), Level(level), Stars(stars), Coins(coins) {}

    LevelsWorlds World = LevelsWorlds::simple;
    int Level = 0;
    // Best star count reached.
    int Stars = 0;
    // Highest level reward reached; first-solve bonuses are not included.
    int Coins = 0;
};

}  // namespace lh
