#pragma once
// What the event system tells a pointer handler. Positions are screen pixels (bottom-left
// origin, y up), the same as lh::Input.
#include "engine/base/Math.h"

namespace lh {

struct PointerEventData {
    // 0 is the mouse's left button, which the primary touch drives on touch screens.
    int pointerId = 0;
    Vec2 position;
    // Movement since the previous event of this press.
    Vec2 delta;
    // Where the press began.
    Vec2 pressPosition;
};

}  // namespace lh
