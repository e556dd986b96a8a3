#pragma once
// Presses route points against the nearest border: each point moves along the closest of
// eight ray directions until it is about half the size away from the collider there.
#include <array>
#include <vector>

#include "engine/base/Math.h"

namespace lh {

class PhysicsWorld;

class NuzzleBorder {
public:
    // Ray directions, tried in this order.
    static constexpr std::array<Vec2, 8> directions{Vec2{1, 0},  Vec2{1, 1},   Vec2{0, 1},  Vec2{-1, 1},
                                                    Vec2{-1, 0}, Vec2{-1, -1}, Vec2{0, -1}, Vec2{1, -1}};
    // The step taken along each direction: 0.7 on diagonals, not 1/sqrt(2).
    static constexpr std::array<Vec2, 8> pointByDir{Vec2{1, 0},        Vec2{0.7f, 0.7f}, Vec2{0, 1},
                                                    Vec2{-0.7f, 0.7f}, Vec2{-1, 0},      Vec2{-0.7f, -0.7f},
                                                    Vec2{0, -1},       Vec2{0.7f, -0.7f}};

    // The point moved to about size / 2 from the nearest collider within 2 x size; unchanged
    // when none is that near.
    static Vec2 Nuzzle(const PhysicsWorld& world, Vec2 point, float size);
    // The first maxPoints points of the path, each pressed against its border.
    static std::vector<Vec2> Nuzzle(const PhysicsWorld& world, const std::vector<Vec2>& path, float size,
                                    int maxPoints);
};

}  // namespace lh
