/*
 * Maps a random draw to a sector by weight, gives the angle between sectors and reads the
 * settings.
 */
#include "game/rewards/FortunaWheelSettings.h"

#include <algorithm>

#include "engine/resources/FieldReader.h"

namespace lh {

int FortunaWheelSettings::TotalWeight() const {
    int total = 0;
    for (const FortunaWheelSectorSetting& s : Sectors) total += std::max(0, s.Weight);
    return total;
}

int FortunaWheelSettings::SectorForDraw(int r) const {
    for (size_t i = 0; i < Sectors.size(); ++i) {
        // Negative weights count as 0 here as in TotalWeight, or draws would miss their sectors.
        // With weights 2, 0, 3 and a draw of 2, r goes 0, 0, -3, so sector 2 is picked.
        r -= std::max(0, Sectors[i].Weight);
        if (r < 0) return static_cast<int>(i);
    }
    return 0;
}

int FortunaWheelSettings::SectorStep() const {
    // Seven sectors give 51, not 51.43.
    return Sectors.empty() ? 0 : 360 / static_cast<int>(Sectors.size());
}

void ReadFields(const FieldReader& f, FortunaWheelSettings& s) {
    f.Read("Sectors", s.Sectors);
    f.Read("StartTurnsCount", s.StartTurnsCount);
    f.Read("StartAcceleration", s.StartAcceleration);
    f.Read("MaxSpeed", s.MaxSpeed);
    f.Read("StopTurnsCount", s.StopTurnsCount);
    f.Read("PlacementAdsId", s.PlacementAdsId);
}

}  // namespace lh
