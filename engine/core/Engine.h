#pragma once
// The frame loop shared by the windowed and the headless run, with the clocks, the input
// state, the scene manager and a small registry of services the platform provides.
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/base/TypeKey.h"
#include "engine/core/Event.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"

namespace lh {

class Scene;
class SceneSystem;

class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    Time& time() { return _time; }
    const Time& time() const { return _time; }
    Input& input() { return _input; }
    SceneManager& scenes() { return *_scenes; }
    Scene& scene() const { return _scenes->Active(); }

    // One frame of unscaled seconds: fixed steps, Update, routines, systems, LateUpdate,
    // render, end-of-frame routines, destroys, scene load.
    void Frame(float unscaledDt);
    // At most this many fixed steps per frame (a long hitch does not spiral).
    void SetMaxFixedStepsPerFrame(int steps) { _maxFixedSteps = steps; }

    // Application pause (backgrounded) and focus; forwarded to every active component.
    void NotifyPause(bool paused);
    void NotifyFocus(bool focused);
    Event<bool> Paused;
    Event<bool> FocusChanged;

    void RequestQuit() { _quitRequested = true; }
    bool QuitRequested() const { return _quitRequested; }
    // Raised once before the program exits (flush stores here).
    Event<> Quitting;

    // Services owned elsewhere (renderer, audio device, asset root); not owned here.
    template <class T>
    void SetService(T* service) {
        _services[TypeKey<T>()] = service;
    }
    template <class T>
    T* GetService() const {
        auto it = _services.find(TypeKey<T>());
        return it == _services.end() ? nullptr : static_cast<T*>(it->second);
    }

private:
    // Runs a phase of the scene's systems, those that may override it, as the phase starts: a
    // system created during a phase (a first Canvas made in a callback) joins from the next
    // phase on. A phase's list is made again only when the scene's systems stamp moved or a
    // system left the phase.
    template <class F>
    void RunSystems(const Scene& s, uint8_t phase, F&& call);
    struct PhaseSystems {
        std::vector<SceneSystem*> systems;
        uint64_t stamp = 0;
    };

    Time _time;
    Input _input;
    std::unique_ptr<SceneManager> _scenes;
    std::unordered_map<const void*, void*> _services;
    // By the phase's bit (SceneSystem::kFixedStepPhase first).
    PhaseSystems _phaseSystems[3];
    double _fixedAccumulator = 0;
    int _maxFixedSteps = 8;
    bool _quitRequested = false;
};

}  // namespace lh
