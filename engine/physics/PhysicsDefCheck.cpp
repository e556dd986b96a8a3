/*
 * Tests numbers against fixed limits and returns the first reason for refusal as text. It holds no
 * state, so the checks can be called in any order. Range tests are mostly written as a negated "is
 * inside", because comparisons with NaN are false and NaN then counts as outside. Body hands its
 * pose to Pose, and PolygonFits walks through Box2D's hull building beforehand, answering false
 * where Box2D would assert.
 */
#include "engine/physics/PhysicsDefCheck.h"

#include <cmath>

#include <box2d/box2d.h>

#include "engine/base/Str.h"
#include "engine/physics/PhysicsTypes.h"

namespace lh {

namespace {

bool Finite(float v) {
    return std::isfinite(v);
}

bool Finite(Vec2 v) {
    return Finite(v.x) && Finite(v.y);
}

Vec2 FromB2(const b2Vec2& v) {
    return {v.x, v.y};
}

// Distance from the origin, or infinity for a non-finite point.
float Reach(Vec2 v) {
    // Infinity pushes the sums in Shape over the limit, so a bad point needs no test of its own
    // there.
    return Finite(v) ? std::hypot(v.x, v.y) : INFINITY;
}

std::string Outside(std::string_view what, Vec2 v) {
    return Cat(what, " (", v.x, ", ", v.y, ") is not a finite point within ", PhysicsDefCheck::kWorldExtent,
               " of the origin");
}

}  // namespace

std::string PhysicsDefCheck::Body(const b2BodyDef& def) {
    // Box2D holds angles in radians while Pose takes degrees.
    if (std::string why = Pose(FromB2(def.position), RadToDeg(def.angle)); !why.empty()) return why;
    if (!Finite(FromB2(def.linearVelocity)) || !Finite(def.angularVelocity))
        return "the velocity is not finite";
    if (!(def.linearDamping >= 0 && Finite(def.linearDamping)) ||
        !(def.angularDamping >= 0 && Finite(def.angularDamping)))
        return "the drag is not a finite value of 0 or more";
    if (!Finite(def.gravityScale)) return "the gravity scale is not finite";
    return {};
}

std::string PhysicsDefCheck::Pose(Vec2 position, float degrees) {
    if (!InWorld(position)) return Outside("the position", position);
    // Tested after conversion, since radians are what the body receives.
    if (!Finite(DegToRad(degrees))) return Cat("the rotation ", degrees, " is not finite");
    return {};
}

std::string PhysicsDefCheck::Scale(Vec2 scale) {
    if (!(std::abs(scale.x) <= kMaxScale && std::abs(scale.y) <= kMaxScale))
        return Cat("the scale (", scale.x, ", ", scale.y, ") is not finite or beyond ", kMaxScale);
    return {};
}

// Adds up distances instead of testing coordinates, so the answer holds for every rotation. A body
// at (6000, 8000) is already 10000 from the origin: InWorld accepts the position, but a centred
// circle of radius 1 reaches 10001 and is refused.
std::string PhysicsDefCheck::Shape(const b2Shape& shape, Vec2 bodyPosition) {
    const float body = Reach(bodyPosition);
    if (!Finite(shape.m_radius) || shape.m_radius < 0)
        return Cat("the radius ", shape.m_radius, " is not finite");
    if (shape.GetType() == b2Shape::e_circle) {
        const auto& circle = static_cast<const b2CircleShape&>(shape);
        const Vec2 centre = FromB2(circle.m_p);
        if (!(body + Reach(centre) + circle.m_radius <= kWorldExtent))
            return Outside("the circle around", bodyPosition + centre);
        return {};
    }
    if (shape.GetType() == b2Shape::e_polygon) {
        const auto& polygon = static_cast<const b2PolygonShape&>(shape);
        // Testing the corners is enough, because no point of a polygon is farther from the origin
        // than its farthest corner.
        for (int i = 0; i < polygon.m_count; ++i) {
            const Vec2 v = FromB2(polygon.m_vertices[i]);
            if (!(body + Reach(v) + polygon.m_radius <= kWorldExtent))
                return Outside("the corner", bodyPosition + v);
        }
        return {};
    }
    return "the shape is neither a circle nor a polygon";
}

bool PhysicsDefCheck::PolygonFits(const b2Vec2* points, int count) {
    // The upper bound also protects the fixed arrays below.
    if (count < 3 || count > b2_maxPolygonVertices) return false;
    // The same steps, in the same float arithmetic, as b2PolygonShape::Set and ComputeCentroid.
    b2Vec2 ps[b2_maxPolygonVertices];
    int n = 0;
    for (int i = 0; i < count; ++i) {
        if (!Finite(FromB2(points[i]))) return false;
        bool unique = true;
        // A point closer than half of b2_linearSlop to one already kept is dropped, so three given
        // points can still leave fewer than three.
        for (int j = 0; j < n && unique; ++j)
            unique = b2DistanceSquared(points[i], ps[j]) >= (0.5f * b2_linearSlop) * (0.5f * b2_linearSlop);
        if (unique) ps[n++] = points[i];
    }
    if (n < 3) return false;
    // The walk starts at the rightmost point, the lowest one on a tie, which is certain to be on
    // the hull.
    int i0 = 0;
    float x0 = ps[0].x;
    for (int i = 1; i < n; ++i) {
        const float x = ps[i].x;
        if (x > x0 || (x == x0 && ps[i].y < ps[i0].y)) {
            i0 = i;
            x0 = x;
        }
    }
    int hull[b2_maxPolygonVertices];
    int m = 0;
    // Gift wrapping: each round picks the next corner so that no point lies to the right of the
    // edge leading to it. For (0,0), (1,0), (1,1), (0,1) the walk starts at index 1 and gives 1,
    // 2, 3, 0, which is counter-clockwise.
    for (int ih = i0;;) {
        // Stops before hull overflows if the walk has not come back to its start.
        if (m == b2_maxPolygonVertices) return false;
        hull[m] = ih;
        int ie = 0;
        for (int j = 1; j < n; ++j) {
            // The current corner cannot be its own successor, so the next point takes its place as
            // candidate.
            if (ie == ih) {
                ie = j;
                continue;
            }
            const b2Vec2 r = ps[ie] - ps[hull[m]];
            const b2Vec2 v = ps[j] - ps[hull[m]];
            const float c = b2Cross(r, v);
            // Among points on one line the farthest wins, which leaves out those in the middle of
            // an edge.
            if (c < 0.0f || (c == 0.0f && v.LengthSquared() > r.LengthSquared())) ie = j;
        }
        ++m;
        ih = ie;
        if (ie == i0) break;
    }
    // Points all on one line end here with a hull of two.
    if (m < 3) return false;
    for (int i = 0; i < m; ++i) {
        const b2Vec2 edge = ps[hull[(i + 1) % m]] - ps[hull[i]];
        if (!(edge.LengthSquared() > b2_epsilon * b2_epsilon)) return false;
    }
    // The area is summed as triangles fanned out from the first hull point. Measuring from that
    // point keeps the products small for polygons far from the origin. The unit square above gives
    // 0.5 + 0.5 = 1.
    const b2Vec2 s = ps[hull[0]];
    float area = 0;
    for (int i = 0; i < m; ++i) {
        const b2Vec2 e1 = ps[hull[i]] - s;
        const b2Vec2 e2 = (i + 1 < m ? ps[hull[i + 1]] : ps[hull[0]]) - s;
        area += 0.5f * b2Cross(e1, e2);
    }
    return area > b2_epsilon;
}

std::string PhysicsDefCheck::WheelJoint(const b2WheelJointDef& def) {
    if (!Finite(FromB2(def.localAnchorA)) || !Finite(FromB2(def.localAnchorB)) ||
        Reach(FromB2(def.localAnchorA)) > kWorldExtent || Reach(FromB2(def.localAnchorB)) > kWorldExtent)
        return "an anchor is not a finite point within the world";
    // The axis may have a length other than 1; only zero and non-finite values are refused.
    if (!Finite(FromB2(def.localAxisA)) || def.localAxisA.LengthSquared() == 0)
        return "the axis is not a direction";
    // The motor speed may be negative, the torque limit may not.
    if (!Finite(def.motorSpeed) || !(def.maxMotorTorque >= 0 && Finite(def.maxMotorTorque)))
        return "the motor speed or torque is not finite";
    if (!(def.stiffness >= 0 && Finite(def.stiffness)) || !(def.damping >= 0 && Finite(def.damping)))
        return "the suspension is not a finite spring";
    return {};
}

}  // namespace lh
