#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

#include "engine/render/Tessellation.h"

using namespace lh;

namespace {

float Area(const std::vector<Vec2>& tri) {
    float a = 0;
    for (size_t i = 0; i < tri.size(); i += 3)
        a += std::abs(Vec2::Cross(tri[i + 1] - tri[i], tri[i + 2] - tri[i])) / 2;
    return a;
}

struct PolygonCase {
    const char* name;
    std::vector<Vec2> points;
    float area;
};
// Names the case in test listings.
void PrintTo(const PolygonCase& c, std::ostream* os) {
    *os << c.name;
}

class FillPolygonTest : public ::testing::TestWithParam<PolygonCase> {};

TEST_P(FillPolygonTest, TrianglesCoverTheAreaExactlyInEitherWinding) {
    const PolygonCase& c = GetParam();
    for (bool reversed : {false, true}) {
        std::vector<Vec2> p = c.points;
        if (reversed) std::reverse(p.begin(), p.end());
        TriangleList out;
        Tessellation::FillPolygon(p, Color::White(), out);
        EXPECT_EQ(out.vertices.size() % 3, 0u);
        EXPECT_EQ(out.colors.size(), out.vertices.size());
        EXPECT_NEAR(Area(out.vertices), c.area, 1e-3f) << c.name << (reversed ? " reversed" : "");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, FillPolygonTest,
    ::testing::Values(
        PolygonCase{"square", {{0, 0}, {2, 0}, {2, 2}, {0, 2}}, 4},
        PolygonCase{"L shape", {{0, 0}, {4, 0}, {4, 2}, {2, 2}, {2, 4}, {0, 4}}, 12},
        PolygonCase{
            "comb",
            {{0, 0}, {5, 0}, {5, 3}, {4, 3}, {4, 1}, {3, 1}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}},
            11},
        PolygonCase{"repeated points", {{0, 0}, {0, 0}, {3, 0}, {3, 1}, {0, 1}, {0, 0}}, 3},
        PolygonCase{"degenerate", {{0, 0}, {1, 1}}, 0}),
    [](const auto& info) { return std::to_string(info.index); });

// Round parts are polygons: their area is a little under the disc's.
void ExpectArea(const TriangleList& t, float bands, float discs) {
    float area = Area(t.vertices);
    EXPECT_LE(area, bands + discs + 1e-2f);
    EXPECT_GE(area, bands + discs * 0.95f);
}

TEST(StrokeTest, OpenStrokeCoversSegmentsAndCaps) {
    TriangleList out;
    Tessellation::Stroke({{0, 0}, {100, 0}}, {20}, {Color::White()}, false, out);
    // A 100 x 20 band and two half discs of radius 10.
    ExpectArea(out, 2000, 100 * kPi);
}

TEST(StrokeTest, JoinsFillTheOuterWedgeOnly) {
    TriangleList straight, bent;
    Tessellation::Stroke({{0, 0}, {100, 0}, {100, 100}}, {20}, {Color::White()}, false, bent);
    // Two bands, two caps and a quarter disc at the corner.
    ExpectArea(bent, 4000, 100 * kPi * 1.25f);
    Tessellation::Stroke({{0, 0}, {50, 0}, {100, 0}}, {20}, {Color::White()}, false, straight);
    ExpectArea(straight, 2000, 100 * kPi);
}

TEST(StrokeTest, SinglePointIsADotAndPerPointValuesAreKept) {
    TriangleList dot;
    Tessellation::Stroke({{3, 3}, {3, 3}}, {40}, {Color::White()}, false, dot);
    ExpectArea(dot, 0, 400 * kPi);
    TriangleList graded;
    Tessellation::Stroke({{0, 0}, {100, 0}}, {20, 60}, {Color::Black(), Color::White()}, false, graded);
    EXPECT_EQ(graded.colors.front(), Color::Black());
    // A trapezoid band, half discs of radius 10 and 30.
    ExpectArea(graded, 4000, 50 * kPi + 450 * kPi);
}

TEST(StrokeTest, ClosedStrokeHasNoCaps) {
    TriangleList out;
    EXPECT_FALSE(
        Tessellation::Stroke({{0, 0}, {100, 0}, {100, 100}, {0, 100}}, {20}, {Color::White()}, true, out));
    // Four 100 x 20 bands that share their inner 10 x 10 corners, and four quarter discs at the
    // outer corners.
    ExpectArea(out, 7600, 100 * kPi);
}

// How many of the triangles hold the point (edges included).
int Cover(const TriangleList& t, Vec2 q) {
    int n = 0;
    for (size_t i = 0; i < t.vertices.size(); i += 3) {
        const Vec2 a = t.vertices[i], b = t.vertices[i + 1], c = t.vertices[i + 2];
        const float d1 = Vec2::Cross(b - a, q - a), d2 = Vec2::Cross(c - b, q - b),
                    d3 = Vec2::Cross(a - c, q - c);
        const bool neg = d1 < 0 || d2 < 0 || d3<0, pos = d1> 0 || d2 > 0 || d3 > 0;
        n += !(neg && pos);
    }
    return n;
}

// Distance from the point to the closed outline.
float ToOutline(const std::vector<Vec2>& p, Vec2 q) {
    float best = 1e9f;
    for (size_t i = 0; i < p.size(); ++i) {
        const Vec2 a = p[i], d = p[(i + 1) % p.size()] - a;
        const float t = std::clamp(Vec2::Dot(q - a, d) / d.SqrLength(), 0.0f, 1.0f);
        best = std::min(best, Vec2::Distance(q, a + d * t));
    }
    return best;
}

TEST(StrokeTest, OutlinesThatTurnOneWayAreCoveredOnceWithoutOverlaps) {
    std::vector<Vec2> rounded, circle;
    Tessellation::RoundedRectPoints({10, 10, 80, 40}, 12, rounded);
    Tessellation::EllipsePoints({50, 30}, {25, 25}, 0, 64, circle);
    for (bool reversed : {false, true})
        for (std::vector<Vec2> outline : {rounded, circle}) {
            if (reversed) std::reverse(outline.begin(), outline.end());
            TriangleList out;
            ASSERT_FALSE(Tessellation::Stroke(outline, {6}, {Color::White()}, true, out, 0.3f));
            // Sample points off the pieces' shared edges: each is in one piece at most, and in one
            // exactly when it lies within the half width of the outline.
            int doubled = 0, wrong = 0;
            for (float y = 0.37f; y < 60; y += 0.5f)
                for (float x = 0.29f; x < 100; x += 0.5f) {
                    const int n = Cover(out, {x, y});
                    const float d = ToOutline(outline, {x, y});
                    doubled += n > 1;
                    wrong += (d < 2.9f && n != 1) || (d > 3.1f && n != 0);
                }
            EXPECT_EQ(doubled, 0) << (reversed ? "clockwise" : "counter-clockwise");
            EXPECT_EQ(wrong, 0) << (reversed ? "clockwise" : "counter-clockwise");
        }
}

// A width or colour list shorter than the points is read as its last value repeated.
TEST(StrokeTest, AShortListHoldsItsLastValueForTheRestOfThePoints) {
    const std::vector<Vec2> path{{0, 0}, {100, 0}, {100, 100}, {0, 100}};
    TriangleList shortLists, fullLists;
    Tessellation::Stroke(path, {20, 30}, {Color::White(), Color::Black()}, false, shortLists);
    Tessellation::Stroke(path, {20, 30, 30, 30},
                         {Color::White(), Color::Black(), Color::Black(), Color::Black()}, false, fullLists);
    EXPECT_EQ(shortLists.vertices, fullLists.vertices);
    EXPECT_EQ(shortLists.colors, fullLists.colors);
}

TEST(StrokeTest, OtherStrokesSayTheirPiecesOverlap) {
    TriangleList out;
    const std::vector<Vec2> square{{0, 0}, {100, 0}, {100, 100}, {0, 100}};
    // A single segment's caps only meet its band.
    EXPECT_FALSE(Tessellation::Stroke({{0, 0}, {100, 0}}, {20}, {Color::White()}, false, out));
    // Open with joins; a dent; widths or colours that change; a side too short for its inner
    // corners.
    EXPECT_TRUE(Tessellation::Stroke(square, {20}, {Color::White()}, false, out));
    EXPECT_TRUE(Tessellation::Stroke({{0, 0}, {100, 0}, {50, 20}, {100, 100}, {0, 100}}, {20},
                                     {Color::White()}, true, out));
    EXPECT_TRUE(Tessellation::Stroke(square, {20, 30}, {Color::White()}, true, out));
    EXPECT_TRUE(Tessellation::Stroke(square, {20}, {Color::White(), Color::Black()}, true, out));
    EXPECT_TRUE(
        Tessellation::Stroke({{0, 0}, {100, 0}, {100, 5}, {0, 5}}, {20}, {Color::White()}, true, out));
}

}  // namespace
