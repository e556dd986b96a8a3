#pragma once
// The argument of the "eOnPoint" bus event: one processed touch sample of a stroke.
#include "engine/base/Math.h"

namespace lh {

enum class DrawPointEventState { start = 0, stop = 1, next = 2 };

struct DrawPointEvent {
    // World position of the touch.
    Vec2 position;
    // The touch is on a free spot.
    bool isWalkable = false;
    DrawPointEventState state = DrawPointEventState::start;
};

}  // namespace lh
