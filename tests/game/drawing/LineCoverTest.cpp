// A finished stroke's convex pieces: they cover its outline, reach no further than the
// collider's tolerance past it, and are few compared with what any convex cover needs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "engine/physics/PolygonCollider2D.h"
#include "game/drawing/LineOutline.h"
#include "game/drawing/SmoothingLine.h"
#include "tests/game/drawing/DrawingTestScene.h"

namespace lh::test {
namespace {

// Inside the outline polygon as built (non-zero winding, so the small loops where the edges of
// a bend overshoot each other count as inside).
bool InOutline(const std::vector<Vec2>& outline, Vec2 q) {
    int winding = 0;
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
        const float side = Vec2::Cross(b - a, q - a);
        if (a.y <= q.y && b.y > q.y && side > 0) ++winding;
        if (a.y > q.y && b.y <= q.y && side < 0) --winding;
    }
    return winding != 0;
}

float DistanceToSegment(Vec2 q, Vec2 a, Vec2 b) {
    const Vec2 d = b - a;
    const float t = d.SqrLength() > 0 ? std::clamp(Vec2::Dot(q - a, d) / d.SqrLength(), 0.0f, 1.0f) : 0.0f;
    return Vec2::Distance(q, a + d * t);
}

bool NearOutline(const std::vector<Vec2>& outline, Vec2 q, float tolerance) {
    if (InOutline(outline, q)) return true;
    for (size_t i = 0; i < outline.size(); ++i)
        if (DistanceToSegment(q, outline[i], outline[(i + 1) % outline.size()]) <= tolerance) return true;
    return false;
}

bool InConvex(const std::vector<Vec2>& piece, Vec2 q, float slack) {
    for (size_t i = 0; i < piece.size(); ++i) {
        const Vec2 a = piece[i], b = piece[(i + 1) % piece.size()];
        if (Vec2::Cross(b - a, q - a) < -slack * (b - a).Length()) return false;
    }
    return true;
}

// The segment a-b stays within the tolerance of the outline all along.
bool Sees(const std::vector<Vec2>& outline, Vec2 a, Vec2 b, float tolerance) {
    const int steps = std::max(1, static_cast<int>(Vec2::Distance(a, b) / (tolerance / 2)));
    for (int s = 0; s <= steps; ++s)
        if (!NearOutline(outline, a + (b - a) * (static_cast<float>(s) / steps), tolerance)) return false;
    return true;
}

// A lower bound of every convex cover: points inside the outline no two of which see each
// other (one convex piece holding two of them would hold the segment between them).
int CoverLowerBound(const std::vector<Vec2>& outline, const std::vector<Vec2>& centre, float width) {
    std::vector<Vec2> candidates;
    for (size_t i = 0; i + 1 < centre.size(); ++i) {
        const Vec2 d = centre[i + 1] - centre[i];
        if (d.Length() < 1e-4f) continue;
        const Vec2 n = Vec2(-d.y, d.x).Normalized() * (width * 0.45f);
        for (float t : {0.1f, 0.5f, 0.9f})
            for (Vec2 q : {centre[i] + d * t + n, centre[i] + d * t - n})
                if (InOutline(outline, q)) candidates.push_back(q);
    }
    std::vector<Vec2> chosen;
    for (Vec2 q : candidates)
        if (std::none_of(chosen.begin(), chosen.end(),
                         [&](Vec2 c) { return Sees(outline, q, c, PolygonCollider2D::Tolerance); }))
            chosen.push_back(q);
    return static_cast<int>(chosen.size());
}

struct StrokeShape {
    const char* name;
    std::vector<Vec2> corners;  // the finger's path; it moves between them at an even speed
};

// Finger samples along the path: one per 60 Hz frame at 10 units a second, jittered by about
// 0.01, starting and ending a little off the corners aimed for.
std::vector<Vec2> FingerSamples(const std::vector<Vec2>& corners, unsigned seed) {
    std::mt19937 rng(seed);
    std::uniform_real_distribution<float> jitter(-0.01f, 0.01f);
    const float step = 10.0f / 60.0f;
    std::vector<Vec2> out{corners.front() + Vec2(-0.05f, 0.03f)};
    for (size_t i = 0; i + 1 < corners.size(); ++i) {
        const Vec2 a = corners[i], b = corners[i + 1];
        const int n = std::max(1, static_cast<int>(Vec2::Distance(a, b) / step));
        for (int k = 1; k <= n; ++k)
            out.push_back(a + (b - a) * (static_cast<float>(k) / n) + Vec2(jitter(rng), jitter(rng)));
    }
    out.push_back(corners.back() + Vec2(0.04f, -0.02f));
    return out;
}

void PrintTo(const StrokeShape& shape, std::ostream* os) {
    *os << shape.name;
}

class LineCoverTest : public ::testing::TestWithParam<StrokeShape> {};

TEST_P(LineCoverTest, PiecesCoverTheOutlineTightlyAndFew) {
    DrawingTestScene t;
    const std::vector<Vec2> samples = FingerSamples(GetParam().corners, 7);
    t.Run(t.Stroke(2, samples) + 2);
    const PolygonCollider2D* collider = t.manager->lineCollider.Get();
    ASSERT_NE(collider, nullptr);
    const std::vector<Vec2>& outline = collider->Path();
    const std::vector<std::vector<Vec2>>& pieces = collider->Pieces();
    ASSERT_FALSE(pieces.empty());
    const float tolerance = PolygonCollider2D::Tolerance + 1e-4f;  // plus float noise

    Vec2 lo = outline.front(), hi = lo;
    for (Vec2 p : outline) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    // Every point of the outline lies in a piece.
    const float spacing = 0.01f;
    int uncovered = 0;
    for (float x = lo.x; x <= hi.x; x += spacing)
        for (float y = lo.y; y <= hi.y; y += spacing)
            if (InOutline(outline, {x, y}) && std::none_of(pieces.begin(), pieces.end(), [&](const auto& p) {
                    return InConvex(p, {x, y}, 1e-4f);
                }))
                ++uncovered;
    EXPECT_EQ(uncovered, 0);
    // No piece reaches past the tolerance: its edges and its inside checked point by point.
    for (const std::vector<Vec2>& piece : pieces) {
        ASSERT_LE(piece.size(), 8u);
        for (size_t i = 0; i < piece.size(); ++i) {
            const Vec2 a = piece[i], b = piece[(i + 1) % piece.size()];
            for (float s = 0; s <= 1; s += 0.02f)
                EXPECT_TRUE(NearOutline(outline, a + (b - a) * s, tolerance));
        }
        for (float x = lo.x; x <= hi.x; x += 4 * spacing)
            for (float y = lo.y; y <= hi.y; y += 4 * spacing)
                if (InConvex(piece, {x, y}, 0)) {
                    EXPECT_TRUE(NearOutline(outline, {x, y}, tolerance));
                }
    }
    const std::vector<Vec2> centre = SmoothingLine::Smothing(t.finder->linePoints);
    const int bound = CoverLowerBound(outline, centre, t.manager->width);
    EXPECT_LE(static_cast<double>(pieces.size()), 1.5 * bound)
        << pieces.size() << " pieces where any cover needs at least " << bound;
}

INSTANTIATE_TEST_SUITE_P(
    Strokes, LineCoverTest,
    ::testing::Values(StrokeShape{"Straight", {{-3, 0}, {3, 0}}},
                      StrokeShape{"Bent", {{-3, 0}, {0, 0.4f}, {3, 0}}},
                      StrokeShape{"Ramp", {{-3, 1}, {0, -1}, {2, -1}}},
                      StrokeShape{"ZigZag", {{-3, 0}, {-2, 1}, {-1, 0}, {0, 1}, {1, 0}, {2, 1}}},
                      StrokeShape{"LoopIsh",
                                  {{-1, 0}, {1, 0}, {1.5f, 1}, {0.5f, 1.8f}, {-0.5f, 1.2f}, {0, 0.3f}}},
                      StrokeShape{"Hook", {{-3, 2}, {-3, -1}, {1, -1}, {1, 0}}},
                      // Crossing itself around a hole the pieces must leave open.
                      StrokeShape{"Loop", {{-1.5f, 0}, {1, 0}, {1, 1.5f}, {-0.5f, 1.5f}, {-0.5f, -1}}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lh::test
