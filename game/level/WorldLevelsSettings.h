#pragma once
// One world's level numbering and the coins its levels pay.
#include "game/base/LevelsWorlds.h"

namespace lh {

class FieldReader;

struct WorldLevelsSettings {
    LevelsWorlds World = LevelsWorlds::simple;
    // First and last level number offered in the world, both included.
    int FromLevelNumber = 0;
    int ToLevelNumber = 0;
    int BaseCoins = 100;
    int CoinsPerStar = 10;

    // Number of levels offered: ToLevelNumber - FromLevelNumber + 1.
    int LevelsCount() const;
    // Coins of a solved level: BaseCoins + stars * CoinsPerStar.
    int LevelCoins(int stars) const;
};

// Reads the fields of a settings file (keys named like the fields).
void ReadFields(const FieldReader& f, WorldLevelsSettings& s);

}  // namespace lh
