/*
 * Drives one frame over the active scene, alternating component callbacks with the scene's
 * systems. Game time gathers in an accumulator that is spent in whole fixed steps; the remainder
 * carries over to the next frame. Destroys and the scene load come last, when no phase is still
 * using the scene.
 */
#include "engine/core/Engine.h"

#include <bit>

#include "engine/core/Scene.h"

namespace lh {
Engine::Engine() : _scenes(std::make_unique<SceneManager>(*this)) {}

Engine::~Engine() {
    // Scenes go first, while the services map is still alive; by member order it would be
    // destroyed before them.
    _scenes.reset();
}

template <class F>
void Engine::RunSystems(const Scene& s, uint8_t phase, F&& call) {
    // The phase must be a single bit: 4 gives index 2.
    PhaseSystems& list = _phaseSystems[std::countr_zero(phase)];
    if (list.stamp != s.SystemsStamp()) {
        list.stamp = s.SystemsStamp();
        list.systems.clear();
        for (auto& sys : s.Systems())
            if (sys->Phases() & phase) list.systems.push_back(sys.get());
    }
    bool left = false;
    for (SceneSystem* sys : list.systems) {
        call(sys);
        left = left || !(sys->Phases() & phase);
    }
    // Only the stamp is reset, so the list is not altered while it is walked and is rebuilt on a
    // later run.
    if (left) list.stamp = 0;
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
        // The small tolerance keeps rounding in the accumulator from delaying a step that is due.
        while (_fixedAccumulator + 1e-9 >= step && steps < _maxFixedSteps) {
            _fixedAccumulator -= step;
            ++steps;
            s.RunFixedUpdate();
            RunSystems(s, SceneSystem::kFixedStepPhase,
                       [step](SceneSystem* sys) { sys->FixedStep(static_cast<float>(step)); });
        }
        _time.SetInFixedStep(false);
        // With a step of 0.02 and a limit of 8, 0.5 seconds runs 0.16 and drops the other 0.34.
        if (steps == _maxFixedSteps) _fixedAccumulator = 0;
    }
    // Fixed steps may have asked for a scene change; the scene reference is re-read.
    Scene& s = scene();
    s.RunStarts();
    s.RunUpdate();
    s.Routines().Tick(false);
    RunSystems(s, SceneSystem::kAfterUpdatePhase, [](SceneSystem* sys) { sys->AfterUpdate(); });
    s.RunLateUpdate();
    RunSystems(s, SceneSystem::kRenderPhase, [](SceneSystem* sys) { sys->Render(); });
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
