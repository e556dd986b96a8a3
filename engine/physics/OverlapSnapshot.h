#pragma once
// The collider shapes near a box, gathered by one query of the physics world, so that many
// circles inside the box can be tested without asking the world for each (a route search asks
// about every cell of its grid). Valid while nothing in the world moves or changes.
#include <vector>

#include "engine/base/Math.h"

class b2Shape;

namespace lh {

class OverlapSnapshot {
public:
    // Whether the circle overlaps a gathered shape: what PhysicsWorld::OverlapCircle (with the
    // layer mask of the gathering) says for a circle lying in the gathered box.
    bool OverlapsCircle(Vec2 center, float radius) const;

private:
    friend class PhysicsWorld;
    // One child of a fixture's shape, its body's pose and its box.
    struct Shape {
        const b2Shape* shape;
        int child;
        Vec2 position;
        float cos, sin;
        Vec2 lo, hi;
    };
    std::vector<Shape> _shapes;
};

}  // namespace lh
