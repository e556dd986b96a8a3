#pragma once
// The level-progress gifts already taken.
#include <vector>

#include "game/base/LevelsWorlds.h"
#include "game/progress/PlayerProgressGiftModel.h"

namespace lh {

class PlayerProgressGiftsModel {
public:
    // True when the gift of that level and world was taken.
    bool IsApplied(int curLevel, LevelsWorlds world) const;
    // Records a taken gift (no duplicate check). Does not save.
    void ApplyGift(int curLevel, LevelsWorlds world);
    // The taken gifts in the order they were taken.
    const std::vector<PlayerProgressGiftModel>& ProgressGifts() const { return _progressGifts; }

private:
    friend class ModelText;  // saved under the field's own name
    std::vector<PlayerProgressGiftModel> _progressGifts;
};

}  // namespace lh
