#pragma once
// Implemented by components that want to hear about contacts of their object's colliders
// (and, on a body's object, of the colliders of its compound children). Called after the
// physics step, never from inside it, so handlers may change the scene freely.
#include "engine/physics/PhysicsTypes.h"

namespace lh {

class ICollisionListener2D {
public:
    virtual ~ICollisionListener2D() = default;
    // Two solid colliders started / stopped touching.
    virtual void OnCollisionEnter2D(const Collision2D& /*collision*/) {}
    virtual void OnCollisionExit2D(const Collision2D& /*collision*/) {}
    // A trigger started / stopped overlapping `other` (triggers only report against dynamic bodies).
    virtual void OnTriggerEnter2D(Collider2D* /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D* /*other*/) {}
};

}  // namespace lh
