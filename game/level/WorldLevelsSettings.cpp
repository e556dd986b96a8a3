/*
 * Derives the level count and coin reward from one world's settings.
 */
#include "game/level/WorldLevelsSettings.h"

#include "engine/resources/FieldReader.h"
#include "game/base/LevelsWorldsNames.h"

namespace lh {

int WorldLevelsSettings::LevelsCount() const {
    // Levels 1 to 20 give 20; the default 0 to 0 gives 1, not 0.
    return ToLevelNumber - FromLevelNumber + 1;
}

int WorldLevelsSettings::LevelCoins(int stars) const {
    // With the defaults, 3 stars pay 130.
    return BaseCoins + stars * CoinsPerStar;
}

void ReadFields(const FieldReader& f, WorldLevelsSettings& s) {
    f.Read("World", s.World, LevelsWorldsNames());
    f.Read("FromLevelNumber", s.FromLevelNumber);
    f.Read("ToLevelNumber", s.ToLevelNumber);
    f.Read("BaseCoins", s.BaseCoins);
    f.Read("CoinsPerStar", s.CoinsPerStar);
}

}  // namespace lh
