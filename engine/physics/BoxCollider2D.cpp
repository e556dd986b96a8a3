/*
 * Turns a size, an edge radius and the collider's placement into one Box2D polygon. The setters
 * store the new value and go through RebuildShapes, which replaces the fixtures.
 */
#include "engine/physics/BoxCollider2D.h"

#include <algorithm>
#include <cmath>

#include <box2d/box2d.h>

#include "engine/base/Str.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsTypes.h"

namespace lh {

void BoxCollider2D::SetSize(Vec2 size) {
    _size = size;
    RebuildShapes();
}

void BoxCollider2D::SetEdgeRadius(float radius) {
    _edgeRadius = radius;
    RebuildShapes();
}

void BoxCollider2D::CreateShapes(const Placement& placement) {
    // Mirrored objects have a negative scale, but the half extents must be positive.
    const float hx = std::abs(_size.x * placement.scale.x) / 2;
    const float hy = std::abs(_size.y * placement.scale.y) / 2;
    // Box2D asserts on polygons without area.
    if (!(hx >= b2_linearSlop && hy >= b2_linearSlop)) {
        // The negated test also brings NaN sizes here.
        Log::Warning(Cat("BoxCollider2D on '", gameObject().Name(), "' is too small to collide"));
        return;
    }
    const Vec2 center = placement.ToBody(Offset());
    b2PolygonShape shape;
    shape.SetAsBox(hx, hy, {center.x, center.y}, DegToRad(placement.rotation));
    // The radius never goes below Box2D's own polygon skin.
    shape.m_radius = std::max(b2_polygonRadius, placement.Radius(_edgeRadius));
    AddFixture(shape);
}

}  // namespace lh
