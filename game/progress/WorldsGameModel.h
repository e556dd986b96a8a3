#pragma once
// The current world and which worlds are open.
#include <vector>

#include "game/base/LevelsWorlds.h"
#include "game/progress/WorldGameModel.h"

namespace lh {

class WorldsGameModel {
public:
    // simple open, underwater and space closed; sQuest has no entry.
    WorldsGameModel();

    LevelsWorlds CurrentWorld = LevelsWorlds::simple;
    std::vector<WorldGameModel> Worlds;

    // The first entry of that world, or null; valid until the list is replaced.
    WorldGameModel* GetWorld(LevelsWorlds world);
    const WorldGameModel* GetWorld(LevelsWorlds world) const;
};

}  // namespace lh
