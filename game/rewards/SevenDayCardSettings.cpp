/*
 * Fills one card's reward from its settings, turning the part type's name into its value through
 * the shared name table.
 */
#include "game/rewards/SevenDayCardSettings.h"

#include "engine/resources/FieldReader.h"
#include "game/constructor/PartTypeNames.h"

namespace lh {

void ReadFields(const FieldReader& f, SevenDayCardSettings& s) {
    f.Read("RewardCoins", s.RewardCoins);
    f.Read("HasBonusItem", s.HasBonusItem);
    f.Read("BonusItemPartType", s.BonusItemPartType, PartTypeNames());
}

}  // namespace lh
