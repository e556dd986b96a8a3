#pragma once
// Rounds the sharp corners of a stroke: after every corner turning by more than 33 degrees it
// inserts small steps that keep turning by 30 degrees each, 0.005 apart.
#include <vector>

#include "engine/base/Math.h"

namespace lh {

class SmoothingLine {
public:
    // Degrees turned per inserted point.
    static constexpr float angleStep = 30;
    // World distance between inserted points.
    static constexpr float shiftStep = 0.005f;

    // The points with their corners rounded; fewer than three points come back as they are.
    static std::vector<Vec2> Smothing(const std::vector<Vec2>& input);
    // The same on x and y; inserted points get z 0, input points keep their z.
    static std::vector<Vec3> Smothing(const std::vector<Vec3>& input);
    // dir turned counter-clockwise by angle degrees.
    static Vec2 Rotate(Vec2 dir, float angle);
    // (p1 - p0) over its length, without a test for zero length.
    static Vec2 Direction(Vec2 p0, Vec2 p1);

private:
    // Turns dir by angle and returns the point shiftStep beyond from along it.
    static Vec2 StepPoint(Vec2 from, Vec2& dir, float angle);
    // How many points to insert at the corner of d1 then d2, and which way they turn.
    static int CornerSteps(Vec2 d1, Vec2 d2, float& turn);
    template <class P>
    static std::vector<P> Round(const std::vector<P>& input);
};

}  // namespace lh
