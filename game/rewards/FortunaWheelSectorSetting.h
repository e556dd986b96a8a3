#pragma once
// One sector of the fortune wheel: what it pays, its label and its chance.
#include <string>

#include "game/rewards/FortunaWheelSectorType.h"

namespace lh {

class FieldReader;

struct FortunaWheelSectorSetting {
    // The designer's label, not read by the game.
    int SectorNumber = 0;
    FortunaWheelSectorType SectorType = FortunaWheelSectorType::Plus100Coins;
    // The label shown on the sector.
    std::string Text;
    // Relative chance; a negative weight counts as 0.
    int Weight = 1;
};

// Reads the fields of a settings file (keys named like the fields).
void ReadFields(const FieldReader& f, FortunaWheelSectorSetting& s);

}  // namespace lh
