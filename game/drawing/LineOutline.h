#pragma once
// The collider outline of a stroke: one closed polygon around the polyline, the left edge of
// travel laid from the first point to the last, the other edge back to the start. Each
// segment keeps its own two corner points per edge; joints are not mitred.
#include <vector>

#include "engine/base/Math.h"

namespace lh {

class LineOutline {
public:
    // 4 x (count - 1) points enclosing a band of the given width; empty for fewer than two.
    template <class P>
    static std::vector<Vec2> Build(const std::vector<P>& points, float width);
    // The same band as convex pieces in order along the line: each segment's rectangle between
    // its corner points, and at each joint the two triangles between the corner points of the
    // segments that meet there (on the outer side the outline's chord across the corner, on the
    // inner side the small loop where the edges overshoot each other).
    template <class P>
    static std::vector<std::vector<Vec2>> Chain(const std::vector<P>& points, float width);
    // Appends the segment from -> to shifted half the width to the left of travel.
    static void AddColliderPoints(std::vector<Vec2>& cpoints, Vec3 from, Vec3 to, float width);
    // Appends one point as it is.
    static void AddColliderPoint(std::vector<Vec2>& cpoints, Vec3 point);
};

template <class P>
std::vector<Vec2> LineOutline::Build(const std::vector<P>& points, float width) {
    std::vector<Vec2> cpoints;
    const int count = static_cast<int>(points.size());
    if (count >= 2) cpoints.reserve(4 * (count - 1));
    for (int i = 0; i + 1 < count; ++i)
        AddColliderPoints(cpoints, Vec3(points[i]), Vec3(points[i + 1]), width);
    for (int i = count - 1; i >= 1; --i)
        AddColliderPoints(cpoints, Vec3(points[i]), Vec3(points[i - 1]), width);
    return cpoints;
}

template <class P>
std::vector<std::vector<Vec2>> LineOutline::Chain(const std::vector<P>& points, float width) {
    std::vector<std::vector<Vec2>> pieces;
    const int count = static_cast<int>(points.size());
    std::vector<Vec2> left, right;  // the previous segment's corners on either side, forwards
    for (int i = 0; i + 1 < count; ++i) {
        const Vec3 from(points[i]), to(points[i + 1]);
        std::vector<Vec2> side, back;  // the points the outline's two passes lay for this segment
        AddColliderPoints(side, from, to, width);
        AddColliderPoints(back, to, from, width);
        if (i > 0) {
            pieces.push_back({from.xy(), left[1], side[0]});
            pieces.push_back({from.xy(), right[1], back[1]});
        }
        pieces.push_back({side[0], side[1], back[0], back[1]});
        left = side;
        right = {back[1], back[0]};
    }
    return pieces;
}

}  // namespace lh
