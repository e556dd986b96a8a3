/*
 * Answers whether a round body of a given width can stand at a point or move straight between two
 * points, by asking the physics world for overlaps and casts. IsSimple and GetFirstPoint combine
 * these basic queries. Nothing is kept between calls but two static hit vectors, which calls from
 * several threads would share.
 */
#include "game/routing/SimplePath.h"

#include <algorithm>

#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"

namespace lh {
namespace {

// A starting capacity, not a limit: a vector that receives more hits grows by itself.
constexpr size_t kHitBuffer = 10;

std::vector<Collider2D*>& OverlapBuffer() {
    static std::vector<Collider2D*> hits = [] {
        std::vector<Collider2D*> v;
        v.reserve(kHitBuffer);
        return v;
    }();
    return hits;
}

std::vector<CastHit2D>& CastBuffer() {
    static std::vector<CastHit2D> hits = [] {
        std::vector<CastHit2D> v;
        v.reserve(kHitBuffer);
        return v;
    }();
    return hits;
}

}  // namespace

bool SimplePath::IsWalkablePosition(const PhysicsWorld& world, Vec2 position, float tileSize) {
    return world.OverlapCircle(position, tileSize / 2, OverlapBuffer()) == 0;
}

bool SimplePath::Visible(const PhysicsWorld& world, Vec2 from, Vec2 to, float tileSize) {
    return world.CircleCast(from, tileSize / 2, to - from, Vec2::Distance(from, to), CastBuffer()) == 0;
}

bool SimplePath::IsSimple(const PhysicsWorld& world, Vec2 from, Vec2 to, float width) {
    return IsWalkablePosition(world, to, width) && Visible(world, from, to, width);
}

Vec2 SimplePath::Dirrection(Vec2 from, Vec2 to) {
    return (to - from).Normalized();
}

float SimplePath::ColliderDistance(const PhysicsWorld& world, Vec2 direction, Vec2 position,
                                   float maxDistance) {
    RaycastHit2D hit;
    return world.Raycast(position, direction, maxDistance, hit) ? hit.distance : 1000;
}

float SimplePath::DistanceToCollider(const PhysicsWorld& world, Vec2 from, Vec2 to, float tileSize) {
    auto& hits = CastBuffer();
    const float length = Vec2::Distance(from, to);
    if (world.CircleCast(from, tileSize / 2, to - from, length, hits) == 0) return length;
    // Reached only with at least one reported hit. Taking the minimum makes the result independent
    // of the order of the hits.
    float nearest = hits.front().distance;
    for (const CastHit2D& h : hits) nearest = std::min(nearest, h.distance);
    return nearest;
}

bool SimplePath::GetFirstPoint(const PhysicsWorld& world, std::vector<Vec2>& points, Vec2 from, Vec2 to,
                               float lineWidth) {
    if (!IsWalkablePosition(world, to, lineWidth) || IsWalkablePosition(world, from, lineWidth)) return false;
    const float d = DistanceToCollider(world, to, from, lineWidth);
    // Stops a tenth of the width short of contact: with d = 2 and lineWidth = 0.5 the point lies
    // 1.95 from `to`. The clamp keeps it from falling behind `to` when contact comes sooner.
    points.push_back(GetPosition(to, Dirrection(to, from), std::max(0.0f, d - lineWidth / 10)));
    return true;
}

}  // namespace lh
