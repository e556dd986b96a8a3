// No level can be won without drawing: holding a move button for any time and then letting the
// truck coast never brings the cargo home; in space, where there are no move buttons, steering the
// craft with the joystick in any direction for any time and letting it brake does not either.
#include <gtest/gtest.h>

#include "game/scenes/SolutionMargin.h"
#include "tests/solutions/SolutionFiles.h"

using namespace lh;

namespace {

class DriveOnly : public ::testing::TestWithParam<SolvedLevel> {};

// Press at half a second, hold for 0.25 s, 0.5 s, ... 8 s, then coast for six seconds. The
// steps are finer than the target square is wide at the truck's speed.
constexpr float kPressAt = 0.5f;
constexpr float kCoast = 6.0f;
constexpr float kShortestHold = 0.25f;
constexpr float kLongestHold = 8.0f;
constexpr float kHoldStep = 0.25f;
// The joystick pulled all the way in eight directions, for half a second to three seconds.
constexpr int kSteerDirections = 8;
constexpr float kShortestSteer = 0.5f;
constexpr float kLongestSteer = 3.0f;
constexpr float kSteerStep = 0.5f;

}  // namespace

TEST_P(DriveOnly, HoldingAButtonAloneNeverWins) {
    LevelRunOptions o = SolutionOptions(GetParam());
    if (o.world == LevelsWorlds::space) {
        for (int d = 0; d < kSteerDirections; ++d)
            for (float hold = kShortestSteer; hold <= kLongestSteer + 1e-3f; hold += kSteerStep) {
                std::vector<LevelInputStep> steps(2);
                steps[0].kind = LevelInputStep::Kind::Stick;
                steps[0].at = kPressAt;
                steps[0].position = Vec2(1, 0).Rotated(360.0f * d / kSteerDirections);
                steps[1].kind = LevelInputStep::Kind::StickUp;
                steps[1].at = kPressAt + hold;
                o.seconds = kPressAt + hold + kCoast;
                EXPECT_FALSE(SolutionMargin::Wins(o, steps))
                    << "won by steering at " << 360 * d / kSteerDirections << " degrees for " << hold << " s";
            }
        return;
    }
    for (DurectionTruck button : {DurectionTruck::left, DurectionTruck::right})
        for (float hold = kShortestHold; hold <= kLongestHold + 1e-3f; hold += kHoldStep) {
            std::vector<LevelInputStep> steps(2);
            steps[0].kind = LevelInputStep::Kind::Press;
            steps[0].at = kPressAt;
            steps[1].kind = LevelInputStep::Kind::Release;
            steps[1].at = kPressAt + hold;
            steps[0].button = steps[1].button = button;
            o.seconds = kPressAt + hold + kCoast;
            EXPECT_FALSE(SolutionMargin::Wins(o, steps))
                << "won by holding " << (button == DurectionTruck::left ? "left" : "right") << " for " << hold
                << " s";
        }
}

INSTANTIATE_TEST_SUITE_P(Shipped, DriveOnly, ::testing::ValuesIn(SolvedLevels()), SolvedLevelName);
