#pragma once
// A collider from one closed path of points (any simple polygon, concave too): the path is cut
// into convex pieces Box2D accepts. An empty or degenerate path has no fixture.
#include <vector>

#include "engine/physics/Collider2D.h"

namespace lh {

struct PolygonCollider2DDef : Collider2DDef {
    // Path 0 in local space, either winding.
    std::vector<Vec2> points;
};

class PolygonCollider2D : public Collider2D {
public:
    explicit PolygonCollider2D(const PolygonCollider2DDef& def = {});

    const std::vector<Vec2>& Path() const { return _path; }
    void SetPath(std::vector<Vec2> points);
    // A path whose shape the caller knows as a chain of convex pieces (a band around a
    // polyline): the chain, merged into as few pieces as cover it, gives the shapes. They reach
    // at most Tolerance past the pieces, a quarter of the skin the physics engine keeps around
    // every polygon.
    void SetPath(std::vector<Vec2> points, const std::vector<std::vector<Vec2>>& chain);
    static constexpr float Tolerance = 0.0025f;
    // The convex pieces the path was cut into, in local space.
    const std::vector<std::vector<Vec2>>& Pieces() const { return _pieces; }
    // Whether a convex piece, placed in its body's space, becomes a shape: three points apart
    // after the physics engine welds close ones, and an area worth simulating (slivers of a cut
    // and of a nearly straight stroke's corners are dropped).
    static bool IsSolidPiece(const std::vector<Vec2>& points);

protected:
    void CreateShapes(const Placement& placement) override;

private:
    std::vector<Vec2> _path;
    std::vector<std::vector<Vec2>> _pieces;
};

}  // namespace lh
