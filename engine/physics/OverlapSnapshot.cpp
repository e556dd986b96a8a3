#include "engine/physics/OverlapSnapshot.h"

#include <box2d/box2d.h>

#include "engine/physics/PhysicsDefCheck.h"

namespace lh {

bool OverlapSnapshot::OverlapsCircle(Vec2 center, float radius) const {
    // The world's own query finds nothing for these.
    if (!(radius >= 0) || !PhysicsDefCheck::InWorld(center) || !(radius <= PhysicsDefCheck::kWorldExtent))
        return false;
    b2CircleShape circle;
    circle.m_p.Set(center.x, center.y);
    circle.m_radius = radius;
    b2Transform identity;
    identity.SetIdentity();
    for (const Shape& s : _shapes) {
        if (center.x + radius < s.lo.x || center.x - radius > s.hi.x || center.y + radius < s.lo.y ||
            center.y - radius > s.hi.y)
            continue;
        b2Transform pose;
        pose.p.Set(s.position.x, s.position.y);
        pose.q.c = s.cos;
        pose.q.s = s.sin;
        if (b2TestOverlap(&circle, 0, s.shape, s.child, identity, pose)) return true;
    }
    return false;
}

}  // namespace lh
