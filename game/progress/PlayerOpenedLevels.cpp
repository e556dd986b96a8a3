/*
 * Keeps the startable levels of all worlds in one list, scanned from the front.
 */
#include "game/progress/PlayerOpenedLevels.h"

namespace lh {

void PlayerOpenedLevels::Add(int level, LevelsWorlds world) {
    // Level and world must both match, so level 3 of simple and level 3 of space are separate
    // entries.
    for (const PlayerOpenedLevel& l : Levels)
        if (l.Level == level && l.World == world) return;
    Levels.push_back({level, world});
}

std::vector<PlayerOpenedLevel> PlayerOpenedLevels::GetLevels(LevelsWorlds world) const {
    std::vector<PlayerOpenedLevel> result;
    for (const PlayerOpenedLevel& l : Levels)
        if (l.World == world) result.push_back(l);
    return result;
}

}  // namespace lh
