#pragma once
// What a headless level run plays: the level, the scripted input, how long, and the pictures
// to take.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "game/base/LevelsWorlds.h"
#include "game/level/play/DurectionTruck.h"

namespace lh {

class Scene;

// One scripted input step at a time in seconds: a finger at a world point, a move button, or
// the space joystick pulled by an offset from its rest position or let go.
struct LevelInputStep {
    enum class Kind { Down, Move, Up, Press, Release, Stick, StickUp };
    float at = 0;
    Kind kind = Kind::Down;
    // World units: the point for Down and Move, the offset for Stick.
    Vec2 position;
    // For Press and Release.
    DurectionTruck button = DurectionTruck::left;
};

// A PNG picture of the frame at a time in seconds.
struct LevelShot {
    std::string path;
    float seconds = 0;
};

struct LevelRunOptions {
    std::filesystem::path assetsRoot;
    LevelsWorlds world = LevelsWorlds::simple;
    int level = 1;
    // A legacy level file played in place of the numbered level.
    std::optional<std::filesystem::path> levelFile;
    std::vector<LevelInputStep> steps;
    // The run ends at the win dialog or after this many seconds.
    float seconds = 60;
    // Saved data, created with its parents when missing; empty: a fresh temporary directory,
    // removed afterwards.
    std::string dataDir;
    std::vector<LevelShot> shots;
    // Language code of the level screen's texts; empty: English.
    std::string language;
    // Called after every frame with the scene and the number of frames run (tools, benchmarks).
    std::function<void(Scene& scene, int frames)> afterFrame;
    // Called once after the last frame, before the report is made and the scene goes.
    std::function<void(Scene& scene, int frames)> afterLastFrame;
};

}  // namespace lh
