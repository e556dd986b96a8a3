// The truck on the lightest line the mass rule allows: every vehicle of the catalogue, loaded,
// crosses every gap width of the shipped levels on a straight two-point stroke drawn across it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>

#include "tests/game/scenes/TruckPhysicsScene.h"

using namespace lh;
using namespace lh::test;

namespace {

// Gap widths a truck crosses on a line in the shipped levels (between the 0.25-deep notches
// that hold the line's ends, as the levels cut them).
constexpr float kGapWidths[] = {2.0f, 2.5f, 3.0f, 3.5f, 4.0f, 5.0f};
constexpr float kNotch = 0.9f;
constexpr float kNotchDepth = 0.25f;

// How the stroke is drawn: how far beyond each edge it starts and ends, how high above the
// notches' floor, and from which side; and whether the far (left) edge has no notch, the
// line's end then lying on the road itself (as in level 20).
struct StrokeStyle {
    const char* label;
    float overhang;
    float height;
    bool fromLeft;
    bool flatLeftEdge = false;
};

constexpr StrokeStyle kPlainStroke{"", 0.35f, 0.13f, false};

struct GapCase {
    TruckBuild truck;
    float width;
    StrokeStyle stroke = kPlainStroke;
};

void PrintTo(const GapCase& c, std::ostream* os) {
    *os << TruckName(c.truck) << " over " << c.width << " " << c.stroke.label;
}

std::string GapLevel(float width, bool flatLeftEdge) {
    const float r = TruckPhysicsScene::kRoad, e = width / 2;
    const float leftNotch = flatLeftEdge ? 0.0f : kNotchDepth;
    return LevelText{}
        .Ground(-40, -e - kNotch, r)
        .Ground(-e - kNotch, -e, r - leftNotch)
        .Ground(e, e + kNotch, r - kNotchDepth)
        .Ground(e + kNotch, 40, r)
        .Truck({e + kNotch + 4.5f, TruckPhysicsScene::kTruckY})
        .Text();
}

class TruckOnLine : public ::testing::TestWithParam<GapCase> {};

// The top of a straight line's band at x, between its end points a and b.
float LineTopAt(Vec2 a, Vec2 b, float width, float x) {
    const float t = std::clamp((x - a.x) / (b.x - a.x), 0.0f, 1.0f);
    return a.y + (b.y - a.y) * t + width / 2;
}

TEST_P(TruckOnLine, CrossesOnAStraightTwoPointStroke) {
    const GapCase& c = GetParam();
    const StrokeStyle& k = c.stroke;
    const float e = c.width / 2;
    TruckPhysicsScene s(GapLevel(c.width, k.flatLeftEdge), c.truck);
    ASSERT_TRUE(s.Ready());
    s.Run(1.0f, [] { return true; });
    // Drawn across from a little beyond one edge to a little beyond the other, above the
    // notches' floor (or the road, where the edge has no notch).
    const float floor = TruckPhysicsScene::kRoad - kNotchDepth + k.height;
    const Vec2 right{e + k.overhang, floor},
        left{-e - k.overhang, floor + (k.flatLeftEdge ? kNotchDepth : 0)};
    Rigidbody2D* line = k.fromLeft ? s.Stroke(left, right) : s.Stroke(right, left);
    ASSERT_NE(line, nullptr);
    s.Run(0.5f, [] { return true; });
    // The lightest line the mass rule gives.
    ASSERT_LE(line->Mass(), 0.016f);
    DrawLineManager& drawing = *DrawLineManager::instance(s.scene());
    const Vec2 lineAt = line->WorldCenterOfMass();
    const float lineAngle = line->Rotation();
    // Where the line lies once it has settled, from its end caps.
    const Vec2 a = drawing.pointsLine[0]->transform().Position().xy();
    const Vec2 b = drawing.pointsLine[1]->transform().Position().xy();
    auto topAt = [&](float x) { return LineTopAt(a, b, drawing.width, x); };
    s.Hold(DurectionTruck::left);
    float sink = 0, lineShift = 0, lineTurn = 0;
    const float goal = -e - kNotch - s.TruckLength();
    bool crossed = false;
    s.Run(12.0f, [&] {
        for (Rigidbody2D* w : s.Wheels())
            if (std::abs(w->Position().x) < e)
                sink = std::max(sink,
                                topAt(w->Position().x) - (w->Position().y - TruckPhysicsScene::Radius(*w)));
        lineShift = std::max(lineShift, (line->WorldCenterOfMass() - lineAt).Length());
        lineTurn = std::max(lineTurn, std::abs(line->Rotation() - lineAngle));
        crossed = s.Body().Position().x < goal;
        return !crossed;
    });
    EXPECT_TRUE(crossed) << "the truck is at x " << s.Body().Position().x;
    // Neither shoved aside, flung nor tipped like a seesaw.
    EXPECT_LT(lineShift, 0.15f);
    EXPECT_LT(lineTurn, 2.0f);
    // No wheel sinks into it.
    EXPECT_LT(sink, 0.06f);
    // The cargo rode along on the bed.
    EXPECT_GT(s.CargoBody().Position().y, s.Body().Position().y - 0.3f);
}

std::vector<GapCase> GapCases() {
    std::vector<GapCase> out;
    for (const TruckBuild& t : AllTrucks())
        for (float w : kGapWidths) out.push_back({t, w});
    return out;
}

// Other ways a player draws the same line, for the base truck, the heaviest, the short one with
// big wheels and the fastest, lightest one.
std::vector<GapCase> StrokeCases() {
    const TruckBuild trucks[] = {{"Frame2wSoft", "CabineType1", "WheelType1"},
                                 {"Frame3w", "CabineType2", "WheelType4"},
                                 {"Frame2wShort", "CabineType2", "WheelType4"},
                                 {"Frame2wShort", "CabineType4", "WheelType5"}};
    const StrokeStyle styles[] = {{"FarBeyondTheEdges", 0.6f, 0.13f, false},
                                  {"DrawnHigh", 0.35f, 0.3f, false},
                                  {"DroppedFromHalfAUnit", 0.35f, 0.5f, false},
                                  {"LeftToRight", 0.35f, 0.13f, true},
                                  {"OntoAFlatEdge", 0.35f, 0.13f, false, true}};
    std::vector<GapCase> out;
    for (const TruckBuild& t : trucks)
        for (const StrokeStyle& k : styles)
            for (float w : kGapWidths)
                // The one gap with a flat edge (level 20's) is 3 wide.
                if (!k.flatLeftEdge || w == 3.0f) out.push_back({t, w, k});
    return out;
}

std::string CaseName(const ::testing::TestParamInfo<GapCase>& info) {
    return Cat(TruckName(info.param.truck), "_Gap", static_cast<int>(std::lround(info.param.width * 10)),
               info.param.stroke.label);
}

INSTANTIATE_TEST_SUITE_P(Catalogue, TruckOnLine, ::testing::ValuesIn(GapCases()), CaseName);
INSTANTIATE_TEST_SUITE_P(Strokes, TruckOnLine, ::testing::ValuesIn(StrokeCases()), CaseName);

// A straight stroke from the road up to a ledge as high as the shipped levels' walls, drawn as a
// ramp (long strokes keep a few more points, up to 0.02 by the mass rule).
struct RampCase {
    TruckBuild truck;
    float height;
    float degrees;
};

class TruckOnLineRamp : public ::testing::TestWithParam<RampCase> {};

TEST_P(TruckOnLineRamp, ClimbsOntoTheLedge) {
    const RampCase& c = GetParam();
    const float r = TruckPhysicsScene::kRoad, top = r + c.height;
    const float run = c.height / std::tan(c.degrees * 0.017453292f);
    // The truck waits clear of the stroke.
    const std::string level =
        LevelText{}.Ground(-40, 0, top).Ground(0, 40, r).Truck({run + 4, TruckPhysicsScene::kTruckY}).Text();
    TruckPhysicsScene s(level, c.truck);
    ASSERT_TRUE(s.Ready());
    s.Run(1.0f, [] { return true; });
    // From the road a little before the foot to a little beyond the ledge's edge.
    Rigidbody2D* line = s.Stroke({run + 0.3f, r + 0.13f}, {-0.4f, top + 0.25f});
    ASSERT_NE(line, nullptr);
    s.Run(0.5f, [] { return true; });
    ASSERT_LE(line->Mass(), 0.02f);
    const Vec2 lineAt = line->WorldCenterOfMass();
    s.Hold(DurectionTruck::left);
    float lineShift = 0;
    bool up = false;
    s.Run(12.0f, [&] {
        lineShift = std::max(lineShift, (line->WorldCenterOfMass() - lineAt).Length());
        up = s.Body().Position().x < -s.TruckLength() && s.Body().Position().y > top + 1;
        return !up;
    });
    EXPECT_TRUE(up) << "the truck is at " << s.Body().Position().x << ", " << s.Body().Position().y;
    // It settles under the truck, but is neither shoved away nor pushed flat.
    EXPECT_LT(lineShift, 0.5f);
}

std::vector<RampCase> RampCases() {
    std::vector<RampCase> out;
    for (const TruckBuild& t : AllTrucks())
        for (float h : {2.0f, 2.5f, 4.0f})
            for (float d : {20.0f, 25.0f}) out.push_back({t, h, d});
    return out;
}

INSTANTIATE_TEST_SUITE_P(Catalogue, TruckOnLineRamp, ::testing::ValuesIn(RampCases()), [](const auto& info) {
    return Cat(TruckName(info.param.truck), "_Up", static_cast<int>(info.param.height * 10), "_",
               static_cast<int>(info.param.degrees), "deg");
});

}  // namespace
