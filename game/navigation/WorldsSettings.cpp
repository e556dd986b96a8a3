/*
 * Reads the worlds settings and answers lookups by world. The ReadFields overloads nest, from the
 * list to a world to its offer, while the value getters share GetWorld and replace its null with a
 * fallback.
 */
#include "game/navigation/WorldsSettings.h"

#include "engine/resources/FieldReader.h"
#include "game/base/LevelsWorldsNames.h"

namespace lh {

void ReadFields(const FieldReader& f, WorldOpenProgressSettings& s) {
    f.Read("StartFromLevel", s.StartFromLevel);
    f.Read("WorldOpenProgressUIPrefab", s.WorldOpenProgressUIPrefab);
}

void ReadFields(const FieldReader& f, WorldSettings& s) {
    f.Read("World", s.World, LevelsWorldsNames());
    f.Read("StarsToOpen", s.StarsToOpen);
    f.Read("BackgroundColor", s.BackgroundColor);
    f.Read("BackgroundSprite", s.BackgroundSpritePath);
    f.Read("WorldOpenProgressSettings", s.WorldOpenProgressSettings);
}

void ReadFields(const FieldReader& f, WorldsSettings& s) {
    f.Read("Worlds", s.Worlds);
}

const WorldSettings* WorldsSettings::GetWorld(LevelsWorlds world) const {
    // The pointer leads into Worlds, so changing that vector can invalidate it. When a world is
    // listed twice, the later entry is ignored.
    for (const WorldSettings& w : Worlds)
        if (w.World == world) return &w;
    return nullptr;
}

int WorldsSettings::GetStarsToOpen(LevelsWorlds world) const {
    const WorldSettings* w = GetWorld(world);
    return w ? w->StarsToOpen : 0;
}

Color WorldsSettings::GetBackgroundColor(LevelsWorlds world) const {
    const WorldSettings* w = GetWorld(world);
    return w ? w->BackgroundColor : Color::Clear();
}

}  // namespace lh
