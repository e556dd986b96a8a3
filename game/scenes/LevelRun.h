#pragma once
// Plays one level headless at a fixed 60 frames per second through the real level scene: the
// scripted input goes through the normal input path (fingers as touches converted through the
// level camera, the move buttons pressed with the pointer), and the result is a JSON report:
// won, stars, coinsGained, seconds, frames, lines (points, mass, gravityScale), events (every
// bus event with its time; "OnStopDraw" with its point count), truck and cargo (position,
// velocity).
#include <string>
#include <string_view>
#include <vector>

#include "engine/serialization/Json.h"
#include "game/scenes/LevelRunOptions.h"

namespace lh {

class LevelRun {
public:
    static constexpr float FrameTime = 1.0f / 60.0f;
    // Exit codes of a run.
    static constexpr int Ok = 0;
    static constexpr int BadInput = 2;
    static constexpr int LevelNotLoaded = 3;

    // Reads an input file's text: {"steps": [{"at": 0.5, "down": [x, y]}, {"at": 0.6, "move": [x, y]},
    // {"at": 1.2, "up": true}, {"at": 2, "press": "left"}, {"at": 6, "release": "left"}]}, times
    // not decreasing. False with the reason in `error`.
    static bool ParseInput(std::string_view text, std::vector<LevelInputStep>& out, std::string& error);
    // The frame each step is fed in: its time at 60 frames per second, and never the frame of
    // the step before it (steps closer than a frame go to the following frames).
    static std::vector<int> StepFrames(const std::vector<LevelInputStep>& steps);

    // Runs the level and fills the report; returns Ok, BadInput (bad options, logged) or
    // LevelNotLoaded (the game's content or the level cannot be loaded).
    static int Run(const LevelRunOptions& options, Json& report);
};

}  // namespace lh
