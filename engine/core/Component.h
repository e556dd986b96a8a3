#pragma once
// Behaviour attached to a GameObject, driven by the engine's lifecycle callbacks:
// Awake (created), OnEnable/OnDisable (activation), Start (before the first Update),
// FixedUpdate (every physics step), Update, LateUpdate, OnDestroy, pause and focus.
#include <cstdint>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace lh {

class Engine;
class GameObject;
class Input;
class Scene;
class Time;
class Transform;

class Component : public Object {
public:
    ~Component() override = default;

    GameObject& gameObject() const { return *_gameObject; }
    Transform& transform() const;
    Scene& scene() const;
    Engine& engine() const;
    const Time& time() const;
    Input& input() const;

    bool Enabled() const { return _enabled; }
    // Enabling or disabling calls OnEnable/OnDisable when the object is active in the hierarchy.
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;
    // Order of registration in the scene (later components have larger numbers).
    uint64_t Serial() const { return _serial; }

    template <class T>
    T* GetComponent() const;

    // Runs a routine on this component up to its first wait; it stops when the component is
    // disabled or destroyed.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The empty defaults take the component out of the scene's list for their phase, so only
    // components that override a phase are visited each frame.
    virtual void FixedUpdate() { _phases &= ~kFixedUpdatePhase; }
    virtual void Update() { _phases &= ~kUpdatePhase; }
    virtual void LateUpdate() { _phases &= ~kLateUpdatePhase; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}

private:
    friend class GameObject;
    friend class Scene;

    // Brings the component's enabled-in-hierarchy state in line, calling OnEnable/OnDisable.
    void SyncEnabledState();

    static constexpr uint8_t kFixedUpdatePhase = 1, kUpdatePhase = 2, kLateUpdatePhase = 4;

    GameObject* _gameObject = nullptr;
    bool _enabled = true;
    bool _awoken = false;
    bool _started = false;
    bool _onEnableCalled = false;
    bool _destroyQueued = false;
    // Waiting in the scene's Start queue.
    bool _startQueued = false;
    // The frame phases still believed overridden.
    uint8_t _phases = kFixedUpdatePhase | kUpdatePhase | kLateUpdatePhase;
    // The phase lists of the scene it is in (or waits to go back to).
    uint8_t _listed = kFixedUpdatePhase | kUpdatePhase | kLateUpdatePhase;
    // Registration order in the scene.
    uint64_t _serial = 0;
};

}  // namespace lh

// GameObject.h defines Component::GetComponent once both classes are complete.
#include "engine/core/GameObject.h"
