/*
 * Casts eight rays from a point, picks the shortest hit and shifts the point along that ray; the
 * path version does this for each leading point independently.
 */
#include "game/routing/NuzzleBorder.h"

#include <algorithm>

#include "game/routing/SimplePath.h"

namespace lh {

Vec2 NuzzleBorder::Nuzzle(const PhysicsWorld& world, Vec2 point, float size) {
    const float reach = 2 * size;
    int best = -1;
    float bestDistance = reach;
    for (int i = 0; i < static_cast<int>(directions.size()); ++i) {
        const float d = SimplePath::ColliderDistance(world, directions[i], point, reach);
        // Strictly nearer: the first direction wins a tie.
        if (d < bestDistance) {
            best = i;
            bestDistance = d;
        }
    }
    if (best < 0) return point;
    // With size 0.2 and a collider 0.3 to the right, the point moves 0.2 right; at 0.05 it moves
    // 0.05 left, away from the border.
    return point + pointByDir[best] * (bestDistance - size / 2);
}

std::vector<Vec2> NuzzleBorder::Nuzzle(const PhysicsWorld& world, const std::vector<Vec2>& path, float size,
                                       int maxPoints) {
    // A negative limit counts as zero.
    const size_t count = std::min(path.size(), static_cast<size_t>(std::max(0, maxPoints)));
    std::vector<Vec2> out;
    out.reserve(count);
    for (size_t i = 0; i < count; ++i) out.push_back(Nuzzle(world, path[i], size));
    return out;
}

}  // namespace lh
