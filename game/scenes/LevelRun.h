#pragma once
// Plays one level headless at a fixed 60 frames per second through the real level scene: the
// scripted input goes through the normal input path (fingers as touches converted through the
// level camera, the move buttons pressed with the pointer), and the result is a JSON report:
// won, stars, coinsGained, seconds, frames, lines (points, mass, gravityScale), events (every
// bus event with its time; "OnStopDraw" with its point count), truck and cargo (position,
// velocity).
#include <cstdint>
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
    // Longest run, and latest time of a step or a picture, in seconds.
    static constexpr float MaxSeconds = 3600;
    // Largest world coordinate of a finger, either axis.
    static constexpr float MaxCoordinate = 1e6f;
    // Largest level file played in place of a numbered level.
    static constexpr std::uintmax_t MaxLevelFileBytes = 16u << 20;

    // Largest joystick offset, world units either axis (the knob stops at one unit anyway).
    static constexpr float MaxStick = 100;

    // Reads an input file's text: {"steps": [{"at": 0.5, "down": [x, y]}, {"at": 0.6, "move": [x, y]},
    // {"at": 1.2, "up": true}, {"at": 2, "press": "left"}, {"at": 6, "release": "left"},
    // {"at": 7, "stick": [dx, dy]}, {"at": 8, "stickUp": true}]}, times not decreasing and at
    // most MaxSeconds, points within MaxCoordinate, joystick offsets within MaxStick. A stick
    // step grabs the space joystick with the mouse at its rest position if it is not held (the
    // pull follows a frame later) and pulls it by the offset; stickUp lets it go. False with the
    // reason in `error`.
    static bool ParseInput(std::string_view text, std::vector<LevelInputStep>& out, std::string& error);
    // The frame each step is fed in: its time at 60 frames per second, and never the frame of
    // the step before it (steps closer than a frame go to the following frames).
    static std::vector<int> StepFrames(const std::vector<LevelInputStep>& steps);

    // Runs the level and fills the report; returns Ok, BadInput (bad options, logged) or
    // LevelNotLoaded (the game's content or the level cannot be loaded).
    static int Run(const LevelRunOptions& options, Json& report);
};

}  // namespace lh
