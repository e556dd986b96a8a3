#pragma once
// One world's level list: its template levels and the range of its legacy level numbers.
#include <vector>

#include "game/base/LevelsWorlds.h"
#include "game/level/GameLevelSettings.h"

namespace lh {

class FieldReader;

struct WorldLevels {
    LevelsWorlds World = LevelsWorlds::simple;
    // The template levels of the world.
    std::vector<GameLevelSettings> Levels;
    // Legacy level numbers of the world: start included, end excluded.
    int OldLevelStart = 0;
    int OldLevelEnd = 0;
};

// Reads the fields of a settings file (keys named like the fields).
void ReadFields(const FieldReader& f, WorldLevels& s);

}  // namespace lh
