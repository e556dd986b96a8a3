/*
 * Checks how one recorded level input is turned into slightly different ones, by moving the finger
 * or by shifting events in time. The tests build a short recording, ask for its variants and pick
 * one by name. They then compare its steps as frame numbers, along with the kinds and positions
 * that matter. The names are therefore part of what is tested.
 */
#include "game/scenes/InputVariants.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "game/scenes/LevelRun.h"

using namespace lh;

namespace {

using Kind = LevelInputStep::Kind;

// Steps carry seconds, while the tests think in frames. Frames below turns the times back, so
// At(10, ...) reads as 10 again.
LevelInputStep At(int frame, Kind kind, Vec2 position = {}) {
    LevelInputStep s;
    s.at = frame * LevelRun::FrameTime;
    s.kind = kind;
    s.position = position;
    return s;
}

// A stroke of four samples from frame 10 to a lift at frame 14, then a hold from 20 to 50.
std::vector<LevelInputStep> Input() {
    return {At(10, Kind::Down, {0, 0}), At(11, Kind::Move, {1, 0}), At(12, Kind::Move, {2, 0}),
            At(13, Kind::Move, {3, 0}), At(14, Kind::Up),           At(20, Kind::Press),
            At(50, Kind::Release)};
}

// The result refers into the list, which must outlive it. An unknown name fails the test and
// yields the first variant, so the list must not be empty.
const InputVariant& Named(const std::vector<InputVariant>& variants, const std::string& name) {
    auto it = std::find_if(variants.begin(), variants.end(), [&](const auto& v) { return v.name == name; });
    EXPECT_NE(it, variants.end()) << name;
    return it == variants.end() ? variants.front() : *it;
}

std::vector<int> Frames(const std::vector<LevelInputStep>& steps) {
    return LevelRun::StepFrames(steps);
}

}  // namespace

TEST(InputVariants, NudgesMoveEveryFingerPositionAlike) {
    const auto variants = InputVariants::Nudged(Input(), 0.05f);
    // Eight directions, 45 degrees apart.
    ASSERT_EQ(variants.size(), 8u);
    const auto& up = Named(variants, "nudged 0.05 at 90 degrees");
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(up.steps[i].position.x, Input()[i].position.x, 1e-6f);
        EXPECT_NEAR(up.steps[i].position.y, 0.05f, 1e-6f);
    }
    const auto& diagonal = Named(variants, "nudged 0.05 at 225 degrees");
    // At 225 degrees both parts are negative: 0.05 / 1.414 is about 0.035, so x goes from 3 to
    // 2.965.
    EXPECT_NEAR(diagonal.steps[3].position.x, 3 - 0.05f / std::sqrt(2.0f), 1e-5f);
    EXPECT_NEAR(diagonal.steps[3].position.y, -0.05f / std::sqrt(2.0f), 1e-5f);
    EXPECT_EQ(Frames(diagonal.steps), Frames(Input()));
}

TEST(InputVariants, ShiftsEachEventAloneThenAllTogether) {
    const auto variants = InputVariants::Shifted(Input(), 1);
    // Four events, each earlier and later, and the four moves of them all.
    EXPECT_EQ(variants.size(), 12u);
    EXPECT_EQ(Frames(Named(variants, "press 1 earlier by 1 frame").steps),
              (std::vector<int>{10, 11, 12, 13, 14, 19, 50}));
    EXPECT_EQ(Frames(Named(variants, "release 1 later by 1 frame").steps),
              (std::vector<int>{10, 11, 12, 13, 14, 20, 51}));
    // Starts move earlier and ends later: 10 to 9, 14 to 15, 20 to 19, 50 to 51. The moves keep
    // their frames.
    EXPECT_EQ(Frames(Named(variants, "all longer by 1 frame").steps),
              (std::vector<int>{9, 11, 12, 13, 15, 19, 51}));
}

TEST(InputVariants, ALateFingerLandsWhereTheDragHasGot) {
    const auto variants = InputVariants::Shifted(Input(), 2);
    const auto& late = Named(variants, "down 1 later by 2 frames");
    // The down at 12 swallows the samples at 11 and 12 and takes the position of the latter.
    EXPECT_EQ(Frames(late.steps), (std::vector<int>{12, 13, 14, 20, 50}));
    EXPECT_EQ(late.steps[0].kind, Kind::Down);
    EXPECT_EQ(late.steps[0].position, Vec2(2, 0));
    const auto& early = Named(variants, "down 1 earlier by 2 frames");
    EXPECT_EQ(Frames(early.steps), (std::vector<int>{8, 11, 12, 13, 14, 20, 50}));
    EXPECT_EQ(early.steps[0].position, Vec2(0, 0));
}

TEST(InputVariants, AnEarlyLiftDropsTheSamplesItNoLongerGives) {
    const auto byTwo = InputVariants::Shifted(Input(), 2);
    const auto& early = Named(byTwo, "lift 1 earlier by 2 frames");
    // The lift goes from 14 to 12, so the moves at 12 and 13 are dropped.
    ASSERT_EQ(Frames(early.steps), (std::vector<int>{10, 11, 12, 20, 50}));
    EXPECT_EQ(early.steps[1].position, Vec2(1, 0));
    EXPECT_EQ(early.steps[2].kind, Kind::Up);
    const auto byOne = InputVariants::Shifted(Input(), 1);
    const auto& shorter = Named(byOne, "all shorter by 1 frame");
    // Both ends close in: the down at 11 absorbs that move, the lift at 13 drops another, and only
    // the one at 12 is left.
    EXPECT_EQ(Frames(shorter.steps), (std::vector<int>{11, 12, 13, 21, 49}));
    EXPECT_EQ(shorter.steps[0].position, Vec2(1, 0));
}

TEST(InputVariants, EventsNeverMoveBeforeTheStart) {
    std::vector<LevelInputStep> steps = {At(0, Kind::Press), At(30, Kind::Release)};
    const auto variants = InputVariants::Shifted(steps, 3);
    const auto& early = Named(variants, "press 1 earlier by 3 frames");
    // 0 - 3 is held at 0.
    EXPECT_EQ(Frames(early.steps), (std::vector<int>{0, 30}));
}
