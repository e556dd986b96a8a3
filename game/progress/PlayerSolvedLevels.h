#pragma once
// The best result of every solved level, in the order levels were first solved.
#include <vector>

#include "game/base/LevelsWorlds.h"
#include "game/progress/LevelGain.h"
#include "game/progress/SolvedLevelModel.h"

namespace lh {

class PlayerSolvedLevels {
public:
    // At most one entry per (world, level).
    std::vector<SolvedLevelModel> SolvedLevels;

    // The entry of that world and level, or null; valid until the list changes.
    const SolvedLevelModel* GetLevel(LevelsWorlds world, int level) const;
    // That world's entries, in stored order.
    std::vector<SolvedLevelModel> GetLevelsByWorld(LevelsWorlds world) const;
    // Sum of Stars over that world's entries.
    int GetStarsByWorld(LevelsWorlds world) const;
    // Records a result: a first solve gains its stars and its coins plus the bonus; a replay
    // gains only what it improves. Does not save.
    LevelGain AddLevel(const SolvedLevelModel& levelModel, int firstSolveBonus);
};

}  // namespace lh
