// The truck on the lightest line the mass rule allows: every vehicle of the catalogue, loaded,
// crosses every gap width of the shipped levels on a straight two-point stroke drawn across it.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "tests/game/level/play/TruckPhysicsScene.h"

using namespace lh;
using namespace lh::test;

namespace {

// Gap widths a truck crosses on a line in the shipped levels (between the 0.25-deep notches
// that hold the line's ends, as the levels cut them).
constexpr float kGapWidths[] = {2.0f, 2.5f, 3.0f, 3.5f, 4.0f, 5.0f};
constexpr float kNotch = 0.9f;
constexpr float kNotchDepth = 0.25f;

struct GapCase {
    TruckBuild truck;
    float width;
};

void PrintTo(const GapCase& c, std::ostream* os) {
    *os << TruckName(c.truck) << " over " << c.width;
}

std::string GapLevel(float width) {
    const float r = TruckPhysicsScene::kRoad, e = width / 2;
    return LevelText{}
        .Ground(-40, -e - kNotch, r)
        .Ground(-e - kNotch, -e, r - kNotchDepth)
        .Ground(e, e + kNotch, r - kNotchDepth)
        .Ground(e + kNotch, 40, r)
        .Truck({e + kNotch + 4.5f, TruckPhysicsScene::kTruckY})
        .Text();
}

class TruckOnLine : public ::testing::TestWithParam<GapCase> {};

TEST_P(TruckOnLine, CrossesOnAStraightTwoPointStroke) {
    const GapCase& c = GetParam();
    const float e = c.width / 2;
    TruckPhysicsScene s(GapLevel(c.width), c.truck);
    ASSERT_TRUE(s.Ready());
    s.Run(1.0f, [] { return true; });
    // Drawn just above the notches' floor, from a little beyond the right edge to beyond the left.
    const float floor = TruckPhysicsScene::kRoad - kNotchDepth;
    Rigidbody2D* line = s.Stroke({e + 0.35f, floor + 0.13f}, {-e - 0.35f, floor + 0.13f});
    ASSERT_NE(line, nullptr);
    s.Run(0.5f, [] { return true; });
    // The lightest line the mass rule gives.
    ASSERT_LE(line->Mass(), 0.016f);
    const Vec2 lineAt = line->WorldCenterOfMass();
    const float lineTop = line->WorldCenterOfMass().y + 0.1f;
    s.Hold(DurectionTruck::left);
    float lowestWheel = 1e9f, lineShift = 0, lineTurn = 0;
    const float goal = -e - kNotch - s.TruckLength();
    bool crossed = false;
    s.Run(12.0f, [&] {
        for (Rigidbody2D* w : s.Wheels())
            if (std::abs(w->Position().x) < e)
                lowestWheel = std::min(lowestWheel, w->Position().y - TruckPhysicsScene::Radius(*w));
        lineShift = std::max(lineShift, (line->WorldCenterOfMass() - lineAt).Length());
        lineTurn = std::max(lineTurn, std::abs(line->Rotation()));
        crossed = s.Body().Position().x < goal;
        return !crossed;
    });
    EXPECT_TRUE(crossed) << "the truck is at x " << s.Body().Position().x;
    // Neither shoved aside, flung nor tipped like a seesaw.
    EXPECT_LT(lineShift, 0.15f);
    EXPECT_LT(lineTurn, 2.0f);
    // No wheel sinks into it.
    EXPECT_GT(lowestWheel, lineTop - 0.06f);
    // The cargo rode along on the bed.
    EXPECT_GT(s.CargoBody().Position().y, s.Body().Position().y - 0.3f);
}

std::vector<GapCase> GapCases() {
    std::vector<GapCase> out;
    for (const TruckBuild& t : AllTrucks())
        for (float w : kGapWidths) out.push_back({t, w});
    return out;
}

INSTANTIATE_TEST_SUITE_P(Catalogue, TruckOnLine, ::testing::ValuesIn(GapCases()), [](const auto& info) {
    return Cat(TruckName(info.param.truck), "_Gap", static_cast<int>(std::lround(info.param.width * 10)));
});

}  // namespace
