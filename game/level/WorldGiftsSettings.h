#pragma once
// One world's level-progress gifts: which level numbers carry which gift.
#include <vector>

#include "game/level/GiftLevelSettings.h"

namespace lh {

class FieldReader;

struct WorldGiftsSettings {
    std::vector<GiftLevelSettings> LevelsPrizes;

    // The first entry of that level number, or null.
    const GiftLevelSettings* GetGift(int currentLevel) const;
};

// Reads the fields of a settings file (keys named like the fields).
void ReadFields(const FieldReader& f, WorldGiftsSettings& s);

}  // namespace lh
