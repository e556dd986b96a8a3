/*
 * Fills one template level's number and template path from a settings file.
 */
#include "game/level/GameLevelSettings.h"

#include "engine/resources/FieldReader.h"

namespace lh {

void ReadFields(const FieldReader& f, GameLevelSettings& s) {
    f.Read("LevelNumber", s.LevelNumber);
    f.Read("LevelPrefab", s.LevelPrefab);
}

}  // namespace lh
