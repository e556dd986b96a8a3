/*
 * Converts stroke points to their stored form and back, dropping z on the way in.
 */
#include "game/drawing/SaveGameObject.h"

namespace lh {

void SaveGameObject::AddPoints(const std::vector<Vec3>& vPoints) {
    // Replaces earlier points; empty input leaves an empty list, not an absent one.
    points.emplace();
    points->reserve(vPoints.size());
    for (const Vec3& v : vPoints) points->emplace_back(v.x, v.y);
}

std::vector<Vec3> SaveGameObject::GetLinePoints() const {
    std::vector<Vec3> out;
    if (!points) return out;
    out.reserve(points->size());
    for (const LinePoint& p : *points) out.push_back({p.x, p.y, 0});
    return out;
}

}  // namespace lh
