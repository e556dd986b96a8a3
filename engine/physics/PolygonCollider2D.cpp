/*
 * Turns a closed path into convex pieces and gives each usable piece its own Box2D polygon
 * fixture. The pieces are kept in local space and computed when the path is set; placement into
 * body space happens each time shapes are created, so pieces can be reused without cutting the
 * path again.
 */
#include "engine/physics/PolygonCollider2D.h"

#include <cmath>

#include <box2d/box2d.h>

#include "engine/base/Str.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsDefCheck.h"
#include "engine/physics/PolygonDecomposition.h"

namespace lh {

// With Box2D's default sizes the polygon skin is 0.01, so the limit is exactly 0.0025.
static_assert(PolygonCollider2D::Tolerance <= b2_polygonRadius / 4);

namespace {

// What b2PolygonShape::Set accepts without asserting, with an area worth simulating (slivers
// of a cut are dropped).
bool FitsBox2D(const b2Vec2* v, int count) {
    if (!PhysicsDefCheck::PolygonFits(v, count)) return false;
    float area2 = 0;
    // Sums a triangle fan around v[0] into twice the signed area: a unit square gives 1 + 1 = 2,
    // so area 1. The absolute value below accepts either winding.
    for (int i = 1; i + 1 < count; ++i) area2 += b2Cross(v[i] - v[0], v[i + 1] - v[0]);
    return std::abs(area2) / 2 > b2_linearSlop * b2_linearSlop;
}

}  // namespace

PolygonCollider2D::PolygonCollider2D(const PolygonCollider2DDef& def)
    : Collider2D(def), _path(def.points), _pieces(DecomposeConvex(_path, b2_maxPolygonVertices)) {}

void PolygonCollider2D::SetPath(std::vector<Vec2> points) {
    _path = std::move(points);
    _pieces = DecomposeConvex(_path, b2_maxPolygonVertices);
    if (!_path.empty() && _pieces.empty())
        Log::Warning(Cat("PolygonCollider2D on '", gameObject().Name(), "': the path has no area"));
    RebuildShapes();
}

void PolygonCollider2D::SetPath(std::vector<Vec2> points, const std::vector<std::vector<Vec2>>& chain) {
    _path = std::move(points);
    // The shapes come from the chain alone; the path is stored but not compared with it.
    _pieces = MergeConvexChain(chain, b2_maxPolygonVertices, Tolerance);
    if (!_path.empty() && _pieces.empty())
        Log::Warning(Cat("PolygonCollider2D on '", gameObject().Name(), "': the path has no area"));
    RebuildShapes();
}

bool PolygonCollider2D::IsSolidPiece(const std::vector<Vec2>& points) {
    // Guards the fixed-size array below.
    if (points.size() > b2_maxPolygonVertices) return false;
    b2Vec2 v[b2_maxPolygonVertices];
    for (size_t i = 0; i < points.size(); ++i) v[i].Set(points[i].x, points[i].y);
    return FitsBox2D(v, static_cast<int>(points.size()));
}

void PolygonCollider2D::CreateShapes(const Placement& placement) {
    b2Vec2 v[b2_maxPolygonVertices];
    for (const std::vector<Vec2>& piece : _pieces) {
        const int count = static_cast<int>(piece.size());
        for (int i = 0; i < count; ++i) {
            Vec2 p = placement.ToBody(piece[i] + Offset());
            v[i].Set(p.x, p.y);
        }
        // Tested on the placed points, since those are what Box2D receives.
        if (!FitsBox2D(v, count)) continue;
        b2PolygonShape shape;
        shape.Set(v, count);
        AddFixture(shape);
    }
}

}  // namespace lh
