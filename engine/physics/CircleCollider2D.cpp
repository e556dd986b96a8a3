/*
 * Builds one Box2D circle from the radius and the collider's placement, and rebuilds it when the
 * radius changes.
 */
#include "engine/physics/CircleCollider2D.h"

#include <box2d/box2d.h>

#include "engine/base/Str.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace lh {

void CircleCollider2D::SetRadius(float radius) {
    _radius = radius;
    RebuildShapes();
}

void CircleCollider2D::CreateShapes(const Placement& placement) {
    const float radius = placement.Radius(_radius);
    // Written as a negation so that NaN is turned away along with zero and negative radii.
    if (!(radius > 0)) {
        Log::Warning(Cat("CircleCollider2D on '", gameObject().Name(), "' has no radius"));
        return;
    }
    const Vec2 center = placement.ToBody(Offset());
    b2CircleShape shape;
    shape.m_p.Set(center.x, center.y);
    shape.m_radius = radius;
    AddFixture(shape);
}

}  // namespace lh
