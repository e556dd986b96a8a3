#pragma once
// Nine-way placement of text in its rect and of a layout group's children in its area.
#include "engine/base/Math.h"

namespace lh {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// The anchor as fractions: x 0 left .. 1 right, y 0 top .. 1 bottom.
inline Vec2 AnchorFractions(TextAnchor anchor) {
    int i = static_cast<int>(anchor);
    return {(i % 3) * 0.5f, (i / 3) * 0.5f};
}

}  // namespace lh
