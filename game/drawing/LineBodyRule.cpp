/*
 * Picks mass and gravity scale by point count. ForStroke changes one of the two and keeps the
 * template's value for the other; it shares LengthMass with RebuiltMass, so an ordinary line
 * weighs the same after a rebuild.
 */
#include "game/drawing/LineBodyRule.h"

#include <algorithm>

namespace lh {
namespace {

// Reaches its cap of 0.2 at 95 points.
float LengthMass(int pointCount) {
    // 45 points give 0.002 * 45 + 0.01 = 0.1.
    return std::min(0.002f * pointCount + 0.01f, 0.2f);
}

}  // namespace

LineBodyRule::Values LineBodyRule::ForStroke(int pointCount, bool underwaterMode, bool spaceMode,
                                             float templateMass, float templateGravityScale) {
    Values v{templateMass, templateGravityScale};
    // Space mode matters only for a single point. Underwater, 50 points lower the gravity scale by
    // 0.05 and leave the mass alone.
    if (pointCount < 2)
        v.mass = (underwaterMode || spaceMode) ? templateMass * 0.1f : 0.01f;
    else if (underwaterMode)
        v.gravityScale = templateGravityScale - 0.001f * pointCount;
    else
        v.mass = LengthMass(pointCount);
    return v;
}

float LineBodyRule::RebuiltMass(int pointCount) {
    return pointCount < 2 ? 0.01f : LengthMass(pointCount);
}

}  // namespace lh
