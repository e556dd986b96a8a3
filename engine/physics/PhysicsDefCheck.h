#pragma once
// The numbers every body, shape and joint definition must hold before it goes to Box2D, which
// asserts (and so ends the program) or fills the world with NaN on anything else: finite values,
// positions inside the world square, scales in a sane range, polygons with a real area. Each
// check returns an empty text when the definition is fine, else the reason; callers log it with
// the object's name and build nothing.
#include <string>

#include "engine/base/Math.h"

class b2Shape;
struct b2BodyDef;
struct b2Vec2;
struct b2WheelJointDef;

namespace lh {

class PhysicsDefCheck {
public:
    // Half the side of the square around the origin that bodies and shapes are built in.
    static constexpr float kWorldExtent = 10000;
    // Largest object scale on an axis.
    static constexpr float kMaxScale = 10000;

    // A body's pose, velocities, damping and gravity scale.
    static std::string Body(const b2BodyDef& def);
    // A pose a body is moved to (degrees).
    static std::string Pose(Vec2 position, float degrees);
    // An object's scale as its shapes use it.
    static std::string Scale(Vec2 scale);
    // A shape in the frame of a body at bodyPosition: finite, and inside the world wherever the
    // body turns.
    static std::string Shape(const b2Shape& shape, Vec2 bodyPosition);
    // Whether b2PolygonShape::Set takes these points: three points apart after its welding, a
    // hull of three or more with edges of some length, and an area above Box2D's epsilon,
    // computed as Box2D computes it.
    static bool PolygonFits(const b2Vec2* points, int count);
    // A wheel joint's anchors, axis, motor and spring.
    static std::string WheelJoint(const b2WheelJointDef& def);
    // A finite point inside the world square (for queries).
    static bool InWorld(Vec2 point) {
        return std::abs(point.x) <= kWorldExtent && std::abs(point.y) <= kWorldExtent;
    }
};

}  // namespace lh
