#pragma once
// The game clock (scaled, stops at time scale 0) and the real clock of the running engine.
#include <cstdint>

namespace lh {

class Time {
public:
    // Seconds of the current frame, scaled; inside FixedUpdate it is the fixed step.
    float DeltaTime() const { return _inFixedStep ? _fixedDeltaTime : _deltaTime; }
    float UnscaledDeltaTime() const { return _unscaledDeltaTime; }
    // Scaled seconds since start.
    double GameTime() const { return _time; }
    // Real seconds since start, unaffected by the time scale.
    double RealtimeSinceStartup() const { return _realtime; }
    float TimeScale() const { return _timeScale; }
    void SetTimeScale(float scale) { _timeScale = scale < 0 ? 0 : scale; }
    float FixedDeltaTime() const { return _fixedDeltaTime; }
    void SetFixedDeltaTime(float dt) { _fixedDeltaTime = dt; }
    int64_t FrameCount() const { return _frameCount; }
    bool InFixedStep() const { return _inFixedStep; }

    // Engine side: advances the clocks by one frame of real seconds.
    void BeginFrame(float unscaledDt) {
        _unscaledDeltaTime = unscaledDt;
        _deltaTime = unscaledDt * _timeScale;
        _time += _deltaTime;
        _realtime += unscaledDt;
        ++_frameCount;
    }
    void SetInFixedStep(bool inStep) { _inFixedStep = inStep; }

private:
    float _deltaTime = 0, _unscaledDeltaTime = 0, _timeScale = 1, _fixedDeltaTime = 0.02f;
    double _time = 0, _realtime = 0;
    int64_t _frameCount = 0;
    bool _inFixedStep = false;
};

}  // namespace lh
