/*
 * Keeps the best result per world and level and works out what a new result is worth, returning
 * only the improvement over the stored entry so that repeated wins are not paid again.
 */
#include "game/progress/PlayerSolvedLevels.h"

#include <algorithm>
#include <cstdint>

namespace lh {
namespace {

// Gains saturate instead of overflowing: a loaded text may hold any int.
int Clamped(int64_t value) {
    return static_cast<int>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
}

}  // namespace

const SolvedLevelModel* PlayerSolvedLevels::GetLevel(LevelsWorlds world, int level) const {
    for (const SolvedLevelModel& s : SolvedLevels)
        if (s.World == world && s.Level == level) return &s;
    return nullptr;
}

std::vector<SolvedLevelModel> PlayerSolvedLevels::GetLevelsByWorld(LevelsWorlds world) const {
    std::vector<SolvedLevelModel> result;
    for (const SolvedLevelModel& s : SolvedLevels)
        if (s.World == world) result.push_back(s);
    return result;
}

int PlayerSolvedLevels::GetStarsByWorld(LevelsWorlds world) const {
    int stars = 0;
    for (const SolvedLevelModel& s : SolvedLevels)
        if (s.World == world) stars += s.Stars;
    return stars;
}

LevelGain PlayerSolvedLevels::AddLevel(const SolvedLevelModel& levelModel, int firstSolveBonus) {
    for (SolvedLevelModel& stored : SolvedLevels) {
        if (stored.World != levelModel.World || stored.Level != levelModel.Level) continue;
        LevelGain gain;
        // Stars and coins improve separately: with 2 stars and 120 coins stored, a replay of 3
        // stars and 110 coins gains 1 star and 0 coins and leaves 3 and 120 stored.
        if (levelModel.Stars > stored.Stars) {
            gain.stars = Clamped(int64_t(levelModel.Stars) - stored.Stars);
            stored.Stars = levelModel.Stars;
        }
        if (levelModel.Coins > stored.Coins) {
            gain.coins = Clamped(int64_t(levelModel.Coins) - stored.Coins);
            stored.Coins = levelModel.Coins;
        }
        return gain;
    }
    // The bonus goes into the gain but not into the stored Coins; otherwise a better replay would
    // be measured against reward plus bonus and pay too little.
    SolvedLevels.push_back(levelModel);
    return {levelModel.Stars, Clamped(int64_t(levelModel.Coins) + firstSolveBonus)};
}

}  // namespace lh
