/*
 * Finds a world's gift for a level by scanning the list in order, so the earlier of two equal
 * numbers wins.
 */
#include "game/level/WorldGiftsSettings.h"

#include "engine/resources/FieldReader.h"

namespace lh {

const GiftLevelSettings* WorldGiftsSettings::GetGift(int currentLevel) const {
    for (const GiftLevelSettings& gift : LevelsPrizes)
        if (gift.LevelNumber == currentLevel) return &gift;
    return nullptr;
}

void ReadFields(const FieldReader& f, WorldGiftsSettings& s) {
    f.Read("LevelsPrizes", s.LevelsPrizes);
}

}  // namespace lh
