#pragma once
// Runs the engine with no window and no audio device: a fixed frame time, a number of frames
// or until quit, and optionally a software renderer so the frames can be pictured.
#include <functional>
#include <string>

#include "engine/base/Math.h"

namespace lh {

class Engine;

// How a headless run goes.
struct HeadlessOptions {
    // Frames to run; 0 or less runs until the engine is asked to quit.
    int frames = 1;
    float frameTime = 1.0f / 60.0f;
    // Size of the software renderer; zero size renders nothing unless a screenshot is asked for.
    Vec2 renderSize;
    // PNG of the last frame (rendered at the logical size when renderSize is zero).
    std::string screenshotPath;
    // Called before each frame with its number, after the input frame began (feed scripted input here).
    std::function<void(int frame)> beforeFrame;
};

// Returns the exit code: 0, or 2 when the screenshot could not be written. Raises
// engine.Quitting before returning.
int RunHeadless(Engine& engine, const HeadlessOptions& options);

}  // namespace lh
