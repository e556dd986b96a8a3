#pragma once
// How far a player may miss a level's solution and still win: the largest distance all its
// stroke points may be moved (in eight directions) and the largest number of frames any of its
// presses, releases and lifts may move (each alone and all together), found by playing the
// level with each variant of the input.
#include <string>
#include <vector>

#include "engine/serialization/Json.h"
#include "game/scenes/InputVariants.h"
#include "game/scenes/LevelRunOptions.h"

namespace lh {

class SolutionMargin {
public:
    // The steps of the search: nudges of 0.05, 0.1, ... units and shifts of 1, 2, ... frames.
    static constexpr float NudgeStep = 0.05f;
    static constexpr int MaxNudgeSteps = 8;
    static constexpr int MaxFrames = 8;

    // True when the level of `options` is won with these steps in place of its own.
    static bool Wins(const LevelRunOptions& options, const std::vector<LevelInputStep>& steps);
    // The names of the variants that lose.
    static std::vector<std::string> Losing(const LevelRunOptions& options,
                                           const std::vector<InputVariant>& variants);
    // {"nudge": largest distance every nudge wins at (0: one of NudgeStep loses), "frames": the
    // same for shifts, "nudgedWins"/"nudged" and "shiftedWins"/"shifted": how many variants of
    // NudgeStep and of one frame win, "losing": their names}.
    static Json Measure(const LevelRunOptions& options);
};

}  // namespace lh
