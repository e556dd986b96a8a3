#pragma once
// Settings asset describing the worlds' levels (which are templates, which legacy) and the
// hint prices. It installs itself into a container, where its world map is filled.
#include <cstddef>
#include <map>
#include <utility>
#include <vector>

#include "game/base/LevelsWorlds.h"
#include "game/level/GameLevelSettings.h"
#include "game/level/WorldLevels.h"

namespace lh {

class DiContainer;
class FieldReader;

class LevelsSettings {
public:
    LevelsSettings() = default;
    // An asset listing these worlds, with the default hint prices.
    explicit LevelsSettings(std::vector<WorldLevels> worldLevels) : _worldLevels(std::move(worldLevels)) {}

    // Fills the world map from _worldLevels and binds this asset as a single instance; false
    // (logged, nothing bound) when a world is listed twice.
    bool InstallBindings(DiContainer& container);
    // Fills the world map in array order; false (logged) when a world is listed twice.
    bool BuildLevelsMap();

    // Hint price after helpsCount bought hints, within [min, max].
    int Price(int helpsCount) const;
    // True when the number lies beyond the world's template entries.
    bool IsLevelOldVersion(LevelsWorlds world, int levelNumber) const;
    // The world's entry; an unlisted world is logged and answered with an empty entry.
    const WorldLevels& GetWorldSettings(LevelsWorlds world) const;
    // The world's template levels (empty for an unlisted world, logged).
    const std::vector<GameLevelSettings>& GetLevels(LevelsWorlds world) const;
    // The world's first template entry of that number; null when there is none.
    const GameLevelSettings* GetLevel(LevelsWorlds world, int level) const;
    // The gift of that level of the world; null when the world is unlisted or has none there.
    const GiftLevelSettings* GetGift(LevelsWorlds world, int level) const;

private:
    friend void ReadFields(const FieldReader& f, LevelsSettings& s);
    const WorldLevels* Find(LevelsWorlds world) const;

    int _tipMinPrice = 100;
    int _tipMaxPrice = 1000;
    int _tipPriceStep = 200;
    // One entry per world.
    std::vector<WorldLevels> _worldLevels;
    // World to its index in _worldLevels; empty until the map is built.
    std::map<LevelsWorlds, size_t> _levelsMap;
};

// Reads the fields of a settings file (keys named like the fields).
void ReadFields(const FieldReader& f, LevelsSettings& s);

}  // namespace lh
