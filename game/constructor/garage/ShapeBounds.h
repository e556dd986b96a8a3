#pragma once
// The box around the visible shapes of an object and its active children.
#include "engine/base/Math.h"

namespace lh {

class GameObject;
class Transform;

// The corners of the box around every active sprite's outline under `object`, in the local
// space of `space` (world space when null); false when there is no sprite.
bool ShapeBounds(const GameObject& object, const Transform* space, Vec2& lo, Vec2& hi);

}  // namespace lh
