#pragma once
// Which scene shows the level selection and which plays the levels of a world.
#include <map>
#include <string>

#include "game/base/LevelsWorlds.h"

namespace lh {

class ModelsHelper {
public:
    // simple, underwater, space -> "LevelsScene".
    static const std::map<LevelsWorlds, std::string> WorldsToLevelsScenes;
    // simple, underwater, space -> "GameLevelScene".
    static const std::map<LevelsWorlds, std::string> WorldsToPlayScenes;

    // The level selection scene of the world; empty (logged as an error) for other worlds.
    static std::string LevelsScene(LevelsWorlds world);
    // The play scene of the world; empty (logged as an error) for other worlds.
    static std::string PlayScene(LevelsWorlds world);
};

}  // namespace lh
