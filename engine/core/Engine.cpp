#include "engine/core/Engine.h"

#include "engine/core/Scene.h"

namespace lh {
Engine::Engine() : _scenes(std::make_unique<SceneManager>(*this)) {}

Engine::~Engine() {
    _scenes.reset();
}

const std::vector<SceneSystem*>& Engine::SystemsOf(const Scene& s) {
    if (s.SystemsStamp() == _systemsStamp) return _systems;
    _systemsStamp = s.SystemsStamp();
    _systems.clear();
    for (auto& sys : s.Systems()) _systems.push_back(sys.get());
    return _systems;
}

void Engine::Frame(float unscaledDt) {
    _time.BeginFrame(unscaledDt);
    _input.StepPadCursor(unscaledDt);
    {
        Scene& s = scene();
        s.RunStarts();
        _fixedAccumulator += _time.DeltaTime();
        const double step = _time.FixedDeltaTime();
        int steps = 0;
        _time.SetInFixedStep(true);
        while (_fixedAccumulator + 1e-9 >= step && steps < _maxFixedSteps) {
            _fixedAccumulator -= step;
            ++steps;
            s.RunFixedUpdate();
            for (SceneSystem* sys : SystemsOf(s)) sys->FixedStep(static_cast<float>(step));
        }
        _time.SetInFixedStep(false);
        if (steps == _maxFixedSteps) _fixedAccumulator = 0;
    }
    // Fixed steps may have asked for a scene change; the scene reference is re-read.
    Scene& s = scene();
    s.RunStarts();
    s.RunUpdate();
    s.Routines().Tick(false);
    for (SceneSystem* sys : SystemsOf(s)) sys->AfterUpdate();
    s.RunLateUpdate();
    for (SceneSystem* sys : SystemsOf(s)) sys->Render();
    s.Routines().Tick(true);
    s.FlushDestroys();
    _scenes->ApplyPendingLoad();
}

void Engine::NotifyPause(bool paused) {
    scene().NotifyPause(paused);
    Paused(paused);
}

void Engine::NotifyFocus(bool focused) {
    if (!focused) _input.ReleaseAll();
    scene().NotifyFocus(focused);
    FocusChanged(focused);
}

}  // namespace lh
