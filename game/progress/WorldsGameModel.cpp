/*
 * Sets up the starting worlds and finds an entry by its world value rather than its index.
 */
#include "game/progress/WorldsGameModel.h"

namespace lh {

WorldsGameModel::WorldsGameModel() {
    Worlds.resize(3);
    Worlds[0].World = LevelsWorlds::simple;
    Worlds[0].IsOpen.SetSilently(true);
    Worlds[1].World = LevelsWorlds::underwater;
    Worlds[2].World = LevelsWorlds::space;
}

WorldGameModel* WorldsGameModel::GetWorld(LevelsWorlds world) {
    for (WorldGameModel& w : Worlds)
        if (w.World == world) return &w;
    return nullptr;
}

const WorldGameModel* WorldsGameModel::GetWorld(LevelsWorlds world) const {
    // The cast only reuses the lookup above, which modifies nothing, and the result is const again
    // for the caller.
    return const_cast<WorldsGameModel*>(this)->GetWorld(world);
}

}  // namespace lh
