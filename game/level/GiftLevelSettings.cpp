/*
 * Fills one gifted level's number and gift template path from a settings file.
 */
#include "game/level/GiftLevelSettings.h"

#include "engine/resources/FieldReader.h"

namespace lh {

void ReadFields(const FieldReader& f, GiftLevelSettings& s) {
    f.Read("LevelNumber", s.LevelNumber);
    f.Read("LevelGiftPrefab", s.LevelGiftPrefab);
}

}  // namespace lh
