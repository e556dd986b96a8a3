#include <gtest/gtest.h>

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
    Tessellation::Stroke({{0, 0}, {100, 0}, {100, 100}, {0, 100}}, {20}, {Color::White()}, true, out);
    // Four 100 x 20 bands and four quarter discs at the outer corners.
    ExpectArea(out, 8000, 100 * kPi);
}

}  // namespace
