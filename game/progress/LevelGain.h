#pragma once
// What a solved level gained the player.

namespace lh {

struct LevelGain {
    int stars = 0;
    int coins = 0;
};

}  // namespace lh
