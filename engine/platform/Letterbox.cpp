/*
 * Scales the logical frame by one factor, centres it, and inverts that mapping for points.
 */
#include "engine/platform/Letterbox.h"

#include <algorithm>

namespace lh {

Letterbox::Letterbox(Vec2 logicalSize, Vec2 windowSize) : _logical(logicalSize), _window(windowSize) {
    if (_logical.x <= 0 || _logical.y <= 0 || _window.x <= 0 || _window.y <= 0) {
        _frame = {0, 0, _window.x, _window.y};
        return;
    }
    // The tighter side decides: 1920x1080 in a 1280x1024 window gives 2/3, a 1280x720 frame and
    // bars of 152 above and below.
    _scale = std::min(_window.x / _logical.x, _window.y / _logical.y);
    Vec2 size = _logical * _scale;
    _frame = {(_window.x - size.x) / 2, (_window.y - size.y) / 2, size.x, size.y};
}

Vec2 Letterbox::ToLogical(Vec2 windowPoint) const {
    Vec2 down = (windowPoint - Vec2{_frame.x, _frame.y}) / _scale;
    return {down.x, _logical.y - down.y};
}

Vec2 Letterbox::NormalizedToLogical(Vec2 fraction) const {
    return ToLogical({fraction.x * _window.x, fraction.y * _window.y});
}

}  // namespace lh
