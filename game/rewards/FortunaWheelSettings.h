#pragma once
// Settings asset of the fortune wheel: its sectors (the index is the sector number), how it
// speeds up and slows down, and the rewarded-ad placement of the second spin.
#include <string>
#include <vector>

#include "game/rewards/FortunaWheelSectorSetting.h"

namespace lh {

class FieldReader;

struct FortunaWheelSettings {
    std::vector<FortunaWheelSectorSetting> Sectors;
    // Full turns of the speed-up phase.
    float StartTurnsCount = 2;
    // Degrees per second per second.
    float StartAcceleration = 720;
    // Degrees per second.
    float MaxSpeed = 720;
    // Full turns of the slow-down phase.
    int StopTurnsCount = 2;
    std::string PlacementAdsId = "FortunaWheel";

    // The sum of the weights, negative ones counted as 0.
    int TotalWeight() const;
    // The sector a draw 0 <= r < TotalWeight() picks: walking the sectors in order, the first
    // whose weight takes r below 0; sector 0 when none does.
    int SectorForDraw(int r) const;
    // Degrees between two sectors' middles (integer division, as the wheel's picture is laid
    // out); 0 without sectors.
    int SectorStep() const;
};

// Reads the fields of a settings file (keys named like the fields).
void ReadFields(const FieldReader& f, FortunaWheelSettings& s);

}  // namespace lh
