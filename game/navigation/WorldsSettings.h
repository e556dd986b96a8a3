#pragma once
// Settings asset of the worlds on the map: thresholds, colours, pictures and the offer to open
// a world from a won level.
#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "game/base/LevelsWorlds.h"
#include "game/navigation/WorldSettings.h"

namespace lh {

class FieldReader;

struct WorldsSettings {
    static constexpr std::string_view Path = "settings/WorldsSettings";

    std::vector<WorldSettings> Worlds;

    // The first entry of that world, or null.
    const WorldSettings* GetWorld(LevelsWorlds world) const;
    // Its StarsToOpen, or 0 when the world has no entry.
    int GetStarsToOpen(LevelsWorlds world) const;
    // Its BackgroundColor, or transparent black when the world has no entry.
    Color GetBackgroundColor(LevelsWorlds world) const;
};

// Reads "Worlds".
void ReadFields(const FieldReader& f, WorldsSettings& s);

}  // namespace lh
