#pragma once
// The levels whose hint was bought, in the order they were bought; never shortened.
#include <vector>

#include "game/base/LevelsWorlds.h"
#include "game/progress/OpenedHelp.h"

namespace lh {

class PlayerOpenedHelps {
public:
    std::vector<OpenedHelp> OpenedHelps;

    // True when the hint of that world and level was bought.
    bool IsHelpOpened(LevelsWorlds world, int levelNumber) const;
    // Records a bought hint. Does not save.
    void AddHelp(LevelsWorlds world, int levelNumber);
    int Count() const { return static_cast<int>(OpenedHelps.size()); }
};

}  // namespace lh
