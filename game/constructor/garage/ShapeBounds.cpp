/*
 * Grows one box over the outline points of all the active sprites, taking each point to world
 * space and then, if asked, into the given space.
 */
#include "game/constructor/garage/ShapeBounds.h"

#include <algorithm>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"

namespace lh {

bool ShapeBounds(const GameObject& object, const Transform* space, Vec2& lo, Vec2& hi) {
    // The box starts inside out, so the first point sets both corners; if no point comes, `lo.x`
    // stays above `hi.x` and the result is false.
    lo = {std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    hi = {-lo.x, -lo.y};
    for (const SpriteRenderer* sprite : object.GetComponentsInChildren<SpriteRenderer>()) {
        for (Vec2 p : sprite->LocalOutline()) {
            const Vec2 world = sprite->transform().TransformPoint(p);
            const Vec2 at = space ? space->InverseTransformPoint(world) : world;
            lo = {std::min(lo.x, at.x), std::min(lo.y, at.y)};
            hi = {std::max(hi.x, at.x), std::max(hi.y, at.y)};
        }
    }
    return lo.x <= hi.x;
}

}  // namespace lh
