// Random strokes over random fields of boxes: whatever the finger does, no accepted stroke
// point lies inside a box, and every straight extension is clear of the boxes by the line's
// radius along its whole length. Checked against the boxes' own geometry, not the physics
// queries the path finder uses.
#include <gtest/gtest.h>

#include <random>

#include "tests/game/routing/RoutingTestScene.h"

namespace lh::test {
namespace {

constexpr float kRadius = 0.1f;

float Clearance(Vec2 p, const std::vector<Rect>& boxes) {
    float d = 1e9f;
    for (const Rect& b : boxes) d = std::min(d, DistanceToRect(p, b));
    return d;
}

TEST(StrokePropertyTest, AcceptedPointsAreOutsideAndStraightExtensionsAreClear) {
    std::mt19937 rng(20240611);
    std::uniform_real_distribution<float> coord(-4, 4), size(0.1f, 1.6f), step(-1.2f, 1.2f);
    int straight = 0, routed = 0, points = 0;
    for (int field = 0; field < 200; ++field) {
        RoutingScene s;
        std::vector<Rect> boxes;
        const int count = 4 + field % 6;
        for (int i = 0; i < count; ++i) {
            boxes.push_back({coord(rng), coord(rng), size(rng), size(rng)});
            AddWall(s.scene(), boxes.back());
        }
        Vec2 finger{coord(rng), coord(rng)};
        s.finder->OnFirstPoint(finger);
        for (int sample = 0; sample < 25; ++sample) {
            const std::vector<Vec2> before = s.finder->linePoints;
            finger = finger + Vec2(step(rng), step(rng));
            s.finder->OnNextPoint(finger);
            const std::vector<Vec2>& after = s.finder->linePoints;
            for (size_t i = 0; i < after.size(); ++i)
                ASSERT_GT(Clearance(after[i], boxes), 0)
                    << "field " << field << " sample " << sample << " point " << i;
            if (before.empty() || before == after) continue;
            if (!s.finder->isWalkable) {
                ++routed;
                continue;
            }
            // A straight extension: the sweep from the last point to the finger must be clear.
            ++straight;
            const Vec2 from = before.back();
            const float length = Vec2::Distance(from, finger);
            const int n = std::max(1, static_cast<int>(length / 0.01f));
            for (int k = 0; k <= n; ++k) {
                const Vec2 q = Vec2::Lerp(from, finger, static_cast<float>(k) / n);
                ASSERT_GE(Clearance(q, boxes), kRadius - 1e-3f) << "field " << field << " sample " << sample;
            }
        }
        points += static_cast<int>(s.finder->linePoints.size());
    }
    // The random cases exercise both ways of growing.
    EXPECT_GT(straight, 1000);
    EXPECT_GT(routed, 100);
    EXPECT_GT(points, 1000);
}

}  // namespace
}  // namespace lh::test
