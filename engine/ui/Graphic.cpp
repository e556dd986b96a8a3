/*
 * Mixes a graphic's colour with its tint, channel by channel.
 */
#include "engine/ui/Graphic.h"

namespace lh {

Color Graphic::DrawColor(float groupAlpha) const {
    return {color.r * _tint.r, color.g * _tint.g, color.b * _tint.b, color.a * _tint.a * groupAlpha};
}

}  // namespace lh
