#include "game/navigation/WorldsSettings.h"

#include <vector>

#include "engine/base/Str.h"
#include "engine/core/Log.h"
#include "engine/resources/FieldReader.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Settings.h"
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

bool WorldsSettings::Load(Resources& resources, std::string_view path, WorldsSettings& out) {
    WorldsSettings read;
    if (!LoadSettings(resources, path, read)) return false;
    for (WorldSettings& w : read.Worlds) {
        if (w.BackgroundSpritePath.empty()) continue;
        std::string bytes;
        if (!resources.LoadText(w.BackgroundSpritePath, bytes)) continue;
        w.BackgroundSprite = Texture::FromPng(std::vector<uint8_t>(bytes.begin(), bytes.end()));
        if (w.BackgroundSprite.Empty())
            Log::Error(Cat("World picture ", w.BackgroundSpritePath, " cannot be read"));
    }
    out = std::move(read);
    return true;
}

}  // namespace lh
