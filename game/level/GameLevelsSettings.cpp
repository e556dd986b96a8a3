/*
 * Reads the list of world settings and finds a world's entry by linear search.
 */
#include "game/level/GameLevelsSettings.h"

#include "engine/resources/FieldReader.h"

namespace lh {

// The member WorldLevelsSettings hides the type of the same name inside the class, hence the lh::
// prefix.
const lh::WorldLevelsSettings* GameLevelsSettings::GetWorld(LevelsWorlds world) const {
    for (const lh::WorldLevelsSettings& w : WorldLevelsSettings)
        if (w.World == world) return &w;
    return nullptr;
}

void ReadFields(const FieldReader& f, GameLevelsSettings& s) {
    f.Read("WorldLevelsSettings", s.WorldLevelsSettings);
}

}  // namespace lh
