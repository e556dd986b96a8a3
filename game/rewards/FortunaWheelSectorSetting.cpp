/*
 * Fills one wheel sector from its settings fields; the sector type is written by name and looked
 * up in FortunaWheelSectorTypeNames.
 */
#include "game/rewards/FortunaWheelSectorSetting.h"

#include "engine/resources/FieldReader.h"

namespace lh {

void ReadFields(const FieldReader& f, FortunaWheelSectorSetting& s) {
    f.Read("SectorNumber", s.SectorNumber);
    f.Read("SectorType", s.SectorType, FortunaWheelSectorTypeNames());
    f.Read("Text", s.Text);
    f.Read("Weight", s.Weight);
}

}  // namespace lh
