#pragma once
// Fits the fixed logical frame into a window keeping its aspect (bars on two sides), and maps
// window points (origin top-left, y down, as SDL reports them) to logical screen positions
// (origin bottom-left, y up, as Input expects them).
#include "engine/base/Math.h"

namespace lh {

class Letterbox {
public:
    Letterbox(Vec2 logicalSize, Vec2 windowSize);

    // The frame's rectangle inside the window, in window units (origin top-left).
    Rect FrameInWindow() const { return _frame; }
    // A window point to logical pixels; points on the bars map outside 0..logical size.
    Vec2 ToLogical(Vec2 windowPoint) const;
    // A position given as fractions of the window (SDL touch events) to logical pixels.
    Vec2 NormalizedToLogical(Vec2 fraction) const;

private:
    Vec2 _logical, _window;
    Rect _frame;
    float _scale = 1;
};

}  // namespace lh
