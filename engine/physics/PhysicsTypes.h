#pragma once
// Value types shared by the physics components and queries: body types, force modes, hits,
// collision reports, layer masks and the degree/radian helpers Box2D's side needs.
#include <cstdint>

#include "engine/base/Math.h"

namespace lh {

class Collider2D;
class GameObject;
class Rigidbody2D;

// Every one of the 32 layers.
constexpr uint32_t kAllLayers = 0xFFFFFFFFu;
constexpr int kLayerCount = 32;

// Degrees (engine side) to radians (Box2D side) and back.
constexpr float DegToRad(float degrees) {
    return degrees * kDeg2Rad;
}
constexpr float RadToDeg(float radians) {
    return radians * kRad2Deg;
}

// How a body moves: by forces, by its velocity only, or not at all.
enum class RigidbodyType2D { Dynamic, Kinematic, Static };

// Force: integrated over the next step (newtons). Impulse: changes velocity at once (N·s).
enum class ForceMode { Force, Impulse };

// The first collider a ray meets.
struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Vec2 point;
    // Surface normal at the hit, pointing back towards the ray's origin side.
    Vec2 normal;
    // Distance from the origin along the direction.
    float distance = 0;
};

// One collider a swept circle meets; distance 0 when the circle starts overlapping it.
struct CastHit2D {
    Collider2D* collider = nullptr;
    Vec2 point;
    Vec2 normal;
    float distance = 0;
    // Centre of the circle when it touches.
    Vec2 centroid;
};

// A collision as one side sees it: `collider` is the other side, `otherCollider` this side's own.
struct Collision2D {
    Collider2D* collider = nullptr;
    Collider2D* otherCollider = nullptr;
    // Bodies of the other side and of this side (null for colliders without a Rigidbody2D).
    Rigidbody2D* rigidbody = nullptr;
    Rigidbody2D* otherRigidbody = nullptr;
    // Contact points (0..2); point is their average, normal points from the other side to this one.
    int contactCount = 0;
    Vec2 point;
    Vec2 normal;
    // Velocity of the other side relative to this side at the first contact.
    Vec2 relativeVelocity;
};

}  // namespace lh
