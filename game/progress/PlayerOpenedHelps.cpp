/*
 * Keeps bought hints in one list shared by all worlds; adding makes no duplicate check, so
 * recording a hint twice leaves two equal entries.
 */
#include "game/progress/PlayerOpenedHelps.h"

#include <algorithm>

namespace lh {

bool PlayerOpenedHelps::IsHelpOpened(LevelsWorlds world, int levelNumber) const {
    return std::any_of(OpenedHelps.begin(), OpenedHelps.end(),
                       [&](const OpenedHelp& h) { return h.World == world && h.LevelNumber == levelNumber; });
}

void PlayerOpenedHelps::AddHelp(LevelsWorlds world, int levelNumber) {
    OpenedHelps.push_back({levelNumber, world});
}

}  // namespace lh
