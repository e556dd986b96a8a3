#pragma once
// Settings asset listing the numbering and payment of every world.
#include <vector>

#include "game/base/LevelsWorlds.h"
#include "game/level/WorldLevelsSettings.h"

namespace lh {

class FieldReader;

struct GameLevelsSettings {
    std::vector<lh::WorldLevelsSettings> WorldLevelsSettings;

    // The first entry of that world, or null.
    const lh::WorldLevelsSettings* GetWorld(LevelsWorlds world) const;
};

// Reads the fields of a settings file (keys named like the fields).
void ReadFields(const FieldReader& f, GameLevelsSettings& s);

}  // namespace lh
