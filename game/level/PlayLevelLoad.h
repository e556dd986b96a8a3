#pragma once
// What loading a level ended with.
#include "engine/core/Ref.h"
#include "game/level/PlayLevel.h"

namespace lh {

struct PlayLevelLoad {
    // The level could not be built (logged); nothing more follows.
    bool failed = false;
    // The template level's root; empty for a legacy level.
    Ref<PlayLevel> level;
};

}  // namespace lh
