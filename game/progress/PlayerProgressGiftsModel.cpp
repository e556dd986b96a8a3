/*
 * Records taken gifts as level and world pairs; ApplyGift appends unconditionally, so a caller
 * asks IsApplied first to keep a gift from being listed twice.
 */
#include "game/progress/PlayerProgressGiftsModel.h"

#include <algorithm>

namespace lh {

bool PlayerProgressGiftsModel::IsApplied(int curLevel, LevelsWorlds world) const {
    return std::any_of(_progressGifts.begin(), _progressGifts.end(), [&](const PlayerProgressGiftModel& g) {
        return g.Level == curLevel && g.World == world;
    });
}

void PlayerProgressGiftsModel::ApplyGift(int curLevel, LevelsWorlds world) {
    _progressGifts.push_back({curLevel, world});
}

}  // namespace lh
