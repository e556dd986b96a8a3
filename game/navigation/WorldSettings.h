#pragma once
// One world's entry of the worlds settings: its star threshold, colour, picture and offer.
#include <string>

#include "engine/base/Math.h"
#include "game/base/LevelsWorlds.h"
#include "game/navigation/WorldOpenProgressSettings.h"

namespace lh {

class FieldReader;

struct WorldSettings {
    LevelsWorlds World = LevelsWorlds::simple;
    // Stars of solved levels needed to open the world.
    int StarsToOpen = 0;
    // Background of the level slider for this world.
    Color BackgroundColor = Color::White();
    // Resource path of the world's picture (PNG); Resources::LoadPicture reads it when it is shown.
    std::string BackgroundSpritePath;
    lh::WorldOpenProgressSettings WorldOpenProgressSettings;
};

// Reads "World", "StarsToOpen", "BackgroundColor", "BackgroundSprite" (the path) and
// "WorldOpenProgressSettings".
void ReadFields(const FieldReader& f, WorldSettings& s);

}  // namespace lh
