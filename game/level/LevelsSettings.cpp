/*
 * Answers lookups by world and level number over a list of worlds read from settings, and prices
 * hints. Lookups go through a map from world to list position, which BuildLevelsMap must fill
 * after the fields are read; until then every world counts as unlisted. Since the map holds
 * positions, changing the list calls for building it again.
 */
#include "game/level/LevelsSettings.h"

#include <algorithm>

#include "engine/base/Str.h"
#include "engine/core/Log.h"
#include "engine/di/DiContainer.h"
#include "engine/resources/FieldReader.h"

namespace lh {

bool LevelsSettings::InstallBindings(DiContainer& container) {
    if (!BuildLevelsMap()) return false;
    container.BindInstance(this);
    return true;
}

bool LevelsSettings::BuildLevelsMap() {
    // Filled aside and moved in only at the end, so a duplicate world leaves the previous map as
    // it was.
    std::map<LevelsWorlds, size_t> map;
    for (size_t i = 0; i < _worldLevels.size(); ++i) {
        if (!map.emplace(_worldLevels[i].World, i).second) {
            Log::Error(
                Cat("LevelsSettings: world ", static_cast<int>(_worldLevels[i].World), " is listed twice"));
            return false;
        }
    }
    _levelsMap = std::move(map);
    return true;
}

int LevelsSettings::Price(int helpsCount) const {
    // With the defaults, 0 hints give 100, 3 give 700, and 5 would give 1100 but are held at 1000.
    // std::clamp requires that the minimum not exceed the maximum.
    return std::clamp(_tipMinPrice + helpsCount * _tipPriceStep, _tipMinPrice, _tipMaxPrice);
}

bool LevelsSettings::IsLevelOldVersion(LevelsWorlds world, int levelNumber) const {
    // Compares with the number of entries, not their LevelNumber: with 10 entries, 11 is the first
    // old number. An unlisted world has no entries, so each number from 1 up is old.
    return levelNumber > static_cast<int>(GetLevels(world).size());
}

const WorldLevels& LevelsSettings::GetWorldSettings(LevelsWorlds world) const {
    // Static, so the returned reference stays valid after the call.
    static const WorldLevels empty;
    if (const WorldLevels* w = Find(world)) return *w;
    Log::Error(Cat("LevelsSettings: world ", static_cast<int>(world), " is not listed"));
    return empty;
}

const std::vector<GameLevelSettings>& LevelsSettings::GetLevels(LevelsWorlds world) const {
    return GetWorldSettings(world).Levels;
}

const GiftLevelSettings* LevelsSettings::GetGift(LevelsWorlds world, int level) const {
    const WorldLevels* w = Find(world);
    return w ? w->Gifts.GetGift(level) : nullptr;
}

const GameLevelSettings* LevelsSettings::GetLevel(LevelsWorlds world, int level) const {
    const WorldLevels* w = Find(world);
    if (!w) return nullptr;
    for (const GameLevelSettings& entry : w->Levels)
        if (entry.LevelNumber == level) return &entry;
    return nullptr;
}

const WorldLevels* LevelsSettings::Find(LevelsWorlds world) const {
    auto it = _levelsMap.find(world);
    return it == _levelsMap.end() ? nullptr : &_worldLevels[it->second];
}

void ReadFields(const FieldReader& f, LevelsSettings& s) {
    f.Read("_tipMinPrice", s._tipMinPrice);
    f.Read("_tipMaxPrice", s._tipMaxPrice);
    f.Read("_tipPriceStep", s._tipPriceStep);
    f.Read("_worldLevels", s._worldLevels);
}

}  // namespace lh
