#pragma once
// What one card of the seven-day rewards pays: coins, and maybe a bonus part or skin.
#include "game/constructor/PartType.h"

namespace lh {

class FieldReader;

struct SevenDayCardSettings {
    int RewardCoins = 100;
    bool HasBonusItem = false;
    PartType BonusItemPartType = PartType::Sticker;
};

// Reads the fields of a settings file (keys named like the fields).
void ReadFields(const FieldReader& f, SevenDayCardSettings& s);

}  // namespace lh
