#include "game/drawing/LineOutline.h"

namespace lh {

void LineOutline::AddColliderPoints(std::vector<Vec2>& cpoints, Vec3 from, Vec3 to, float width) {
    const Vec3 d = from - to;
    // d crossed with +z: the direction of travel turned 90 degrees counter-clockwise.
    const Vec2 n = Vec2(d.y, -d.x).Normalized();
    const float h = width * 0.5f;
    AddColliderPoint(cpoints, Vec3(from.xy() + n * h));
    AddColliderPoint(cpoints, Vec3(to.xy() + n * h));
}

void LineOutline::AddColliderPoint(std::vector<Vec2>& cpoints, Vec3 point) {
    cpoints.push_back(point.xy());
}

}  // namespace lh
