#pragma once
// Headless test driver: an Engine with a fixed frame time, scripted input fed at frame
// numbers, and helpers to advance frames or seconds.
#include <functional>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/input/ScriptedInput.h"

namespace lh {

class TestHarness {
public:
    explicit TestHarness(float frameTime = 1.0f / 60.0f) : _frameTime(frameTime) {}

    Engine& engine() { return _engine; }
    Scene& scene() { return _engine.scene(); }
    Input& input() { return _engine.input(); }
    ScriptedInput& script() { return _script; }
    // Frames run so far; the next frame to run has this number.
    int FrameNumber() const { return _frame; }

    // Runs frames: input begins, the script of that frame is fed, then the engine frame runs.
    void Advance(int frames = 1);
    void AdvanceSeconds(float seconds);
    // Runs frames until the condition holds or the limit passes; true when it held.
    bool AdvanceUntil(const std::function<bool()>& condition, int maxFrames);
    // Runs a callback right before the engine frame with this number.
    void At(int frame, std::function<void()> action);
    // Runs a callback before every engine frame from now on, after the frame's script (a
    // device read at the start of every frame, such as the game controllers).
    void EveryFrame(std::function<void()> action) { _everyFrame.push_back(std::move(action)); }

private:
    Engine _engine;
    ScriptedInput _script;
    std::vector<std::pair<int, std::function<void()>>> _actions;
    std::vector<std::function<void()>> _everyFrame;
    float _frameTime;
    int _frame = 0;
};

}  // namespace lh
