#pragma once
// Free-space tests of the route search against the physics world. Every collider the world
// reports is an obstacle, triggers included. Hit buffers are reused between calls.
#include <vector>

#include "engine/base/Math.h"

namespace lh {

class PhysicsWorld;

class SimplePath {
public:
    // No collider overlaps the circle of diameter tileSize at the position.
    static bool IsWalkablePosition(const PhysicsWorld& world, Vec2 position, float tileSize);
    // A circle of diameter tileSize swept from `from` to `to` meets nothing.
    static bool Visible(const PhysicsWorld& world, Vec2 from, Vec2 to, float tileSize);
    // `to` is free and the sweep to it meets nothing, both with diameter width.
    static bool IsSimple(const PhysicsWorld& world, Vec2 from, Vec2 to, float width);
    // Unit vector from `from` to `to`.
    static Vec2 Dirrection(Vec2 from, Vec2 to);
    // Distance to the first collider a ray meets within maxDistance; 1000 when none.
    static float ColliderDistance(const PhysicsWorld& world, Vec2 direction, Vec2 position,
                                  float maxDistance);
    // Smallest distance the sweep of Visible travels before it touches something, or
    // |to - from| when it meets nothing.
    static float DistanceToCollider(const PhysicsWorld& world, Vec2 from, Vec2 to, float tileSize);
    static Vec2 GetPosition(Vec2 from, Vec2 direction, float distance) { return from + direction * distance; }
    // For a stroke that began inside an obstacle: when `to` is free and `from` is not, appends
    // the point just outside the obstacle on the way from `to` back to `from`; true then.
    static bool GetFirstPoint(const PhysicsWorld& world, std::vector<Vec2>& points, Vec2 from, Vec2 to,
                              float lineWidth);
};

}  // namespace lh
