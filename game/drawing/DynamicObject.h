#pragma once
// A body frozen for the current stroke, with its linear velocity at the moment of freezing.
#include "engine/base/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody2D.h"

namespace lh {

struct DynamicObject {
    Ref<Rigidbody2D> rb;
    Vec2 velocity;
};

}  // namespace lh
