/*
 * Fills the settings' list of day cards from the asset.
 */
#include "game/rewards/SevenDayRewardsSettings.h"

#include "engine/resources/FieldReader.h"

namespace lh {

void ReadFields(const FieldReader& f, SevenDayRewardsSettings& s) {
    f.Read("Days", s.Days);
}

}  // namespace lh
