#include "engine/physics/OverlapSnapshot.h"

#include <box2d/box2d.h>

#include "engine/physics/PhysicsDefCheck.h"

namespace lh {

bool OverlapSnapshot::OverlapsCircle(Vec2 center, float radius) const {
    // The world's own query finds nothing for these.
    if (!(radius >= 0) || !PhysicsDefCheck::InWorld(center) || !(radius <= PhysicsDefCheck::kWorldExtent))
        return false;
    b2CircleShape circle;
    bool ready = false;  // the circle is made for the first shape near enough
    for (const Shape& s : _shapes) {
        if (center.x + radius < s.lo.x || center.x - radius > s.hi.x || center.y + radius < s.lo.y ||
            center.y - radius > s.hi.y)
            continue;
        if (!ready) {
            circle.m_p.Set(center.x, center.y);
            circle.m_radius = radius;
            ready = true;
        }
        b2Transform identity, pose;
        identity.SetIdentity();
        pose.p.Set(s.position.x, s.position.y);
        pose.q.c = s.cos;
        pose.q.s = s.sin;
        if (b2TestOverlap(&circle, 0, s.shape, s.child, identity, pose)) return true;
    }
    return false;
}

}  // namespace lh
