#include "engine/physics/PolygonCollider2D.h"

#include <cmath>

#include <box2d/box2d.h>

#include "engine/base/Str.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/PolygonDecomposition.h"

namespace lh {

PolygonCollider2D::PolygonCollider2D(const PolygonCollider2DDef& def)
    : Collider2D(def), _path(def.points), _pieces(DecomposeConvex(_path, b2_maxPolygonVertices)) {}

void PolygonCollider2D::SetPath(std::vector<Vec2> points) {
    _path = std::move(points);
    _pieces = DecomposeConvex(_path, b2_maxPolygonVertices);
    if (!_path.empty() && _pieces.empty())
        Log::Warning(Cat("PolygonCollider2D on '", gameObject().Name(), "': the path has no area"));
    RebuildShapes();
}

bool PolygonCollider2D::IsSolidPiece(const std::vector<Vec2>& points) {
    // What b2PolygonShape::Set accepts without asserting, and more than a sliver.
    const float weld = 0.5f * b2_linearSlop;
    const size_t count = points.size();
    size_t unique = 0;
    for (size_t i = 0; i < count; ++i) {
        bool apart = true;
        for (size_t j = 0; j < i && apart; ++j) apart = (points[i] - points[j]).SqrLength() >= weld * weld;
        unique += apart ? 1 : 0;
    }
    float area2 = 0;
    for (size_t i = 0; i < count; ++i) area2 += Vec2::Cross(points[i], points[(i + 1) % count]);
    return unique >= 3 && count <= b2_maxPolygonVertices &&
           std::abs(area2) / 2 > b2_linearSlop * b2_linearSlop;
}

void PolygonCollider2D::CreateShapes(const Placement& placement) {
    b2Vec2 v[b2_maxPolygonVertices];
    std::vector<Vec2> local;
    for (const std::vector<Vec2>& piece : _pieces) {
        const int count = static_cast<int>(piece.size());
        local.clear();
        for (int i = 0; i < count; ++i) {
            local.push_back(placement.ToBody(piece[i] + Offset()));
            v[i].Set(local.back().x, local.back().y);
        }
        if (!IsSolidPiece(local)) continue;
        b2PolygonShape shape;
        shape.Set(v, count);
        AddFixture(shape);
    }
}

}  // namespace lh
