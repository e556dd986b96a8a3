/*
 * Fills one world's entry from its settings, reading the world itself with the help of the names
 * from LevelsWorldsNames.
 */
#include "game/level/WorldLevels.h"

#include "engine/resources/FieldReader.h"
#include "game/base/LevelsWorldsNames.h"

namespace lh {

void ReadFields(const FieldReader& f, WorldLevels& s) {
    f.Read("World", s.World, LevelsWorldsNames());
    f.Read("Levels", s.Levels);
    f.Read("OldLevelStart", s.OldLevelStart);
    f.Read("OldLevelEnd", s.OldLevelEnd);
    f.Read("Gifts", s.Gifts);
}

}  // namespace lh
