#pragma once
// One world's level list: its template levels, the range of its legacy level numbers and
// the gifts on chosen levels.
#include <vector>

#include "game/base/LevelsWorlds.h"
#include "game/level/GameLevelSettings.h"
#include "game/level/WorldGiftsSettings.h"

namespace lh {

class FieldReader;

struct WorldLevels {
    LevelsWorlds World = LevelsWorlds::simple;
    // The template levels of the world.
    std::vector<GameLevelSettings> Levels;
    // Legacy level numbers of the world: start included, end excluded.
    int OldLevelStart = 0;
    int OldLevelEnd = 0;
    // The world's level-progress gifts (none when empty).
    WorldGiftsSettings Gifts;
};

// Reads the fields of a settings file (keys named like the fields).
void ReadFields(const FieldReader& f, WorldLevels& s);

}  // namespace lh
