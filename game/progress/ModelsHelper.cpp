/*
 * Picks the scene name for a world out of two fixed tables, one for choosing a level and one for
 * playing it. Both public functions go through one shared search, so a world absent from a table
 * gives an empty name and a logged error rather than an exception.
 */
#include "game/progress/ModelsHelper.h"

#include "engine/base/Str.h"
#include "engine/core/Log.h"
#include "game/base/SceneNames.h"

namespace lh {
namespace {

// The word in what goes only into the log message, where it tells which table had no entry.
std::string Lookup(const std::map<LevelsWorlds, std::string>& map, LevelsWorlds world, const char* what) {
    auto it = map.find(world);
    if (it != map.end()) return it->second;
    Log::Error(Cat("No ", what, " scene for world ", static_cast<int>(world)));
    return {};
}

}  // namespace

const std::map<LevelsWorlds, std::string> ModelsHelper::WorldsToLevelsScenes = {
    {LevelsWorlds::simple, SceneNames::LevelsScene},
    {LevelsWorlds::underwater, SceneNames::LevelsScene},
    {LevelsWorlds::space, SceneNames::LevelsScene},
};

const std::map<LevelsWorlds, std::string> ModelsHelper::WorldsToPlayScenes = {
    {LevelsWorlds::simple, SceneNames::GameLevelScene},
    {LevelsWorlds::underwater, SceneNames::GameLevelScene},
    {LevelsWorlds::space, SceneNames::GameLevelScene},
};

std::string ModelsHelper::LevelsScene(LevelsWorlds world) {
    return Lookup(WorldsToLevelsScenes, world, "levels");
}

std::string ModelsHelper::PlayScene(LevelsWorlds world) {
    return Lookup(WorldsToPlayScenes, world, "play");
}

}  // namespace lh
