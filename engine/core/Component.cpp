/*
 * Keeps a component's callbacks in step with its own flag and its object's activity. SetEnabled
 * and GameObject's subtree walk both end in SyncEnabledState, which compares the wanted state with
 * the one last announced. Routines run in the scene's scheduler with this component as their
 * owner.
 */
#include "engine/core/Component.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace lh {

Engine& Component::engine() const {
    return scene().engine();
}
const Time& Component::time() const {
    return engine().time();
}
Input& Component::input() const {
    return engine().input();
}

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    SyncEnabledState();
}

void Component::SyncEnabledState() {
    if (!IsAlive() || _destroyQueued) return;
    if (!_awoken) {
        if (!_gameObject->ActiveInHierarchy() || scene()._batchDepth > 0) return;
        _awoken = true;
        Awake();
        // Awake may have destroyed this component; it may also have disabled it, so the wanted
        // state is worked out only afterwards.
        if (!IsAlive() || _destroyQueued) return;
    }
    bool want = _enabled && _gameObject->ActiveInHierarchy();
    if (want && !_onEnableCalled) {
        // Set before the callback, so that disabling the component inside OnEnable is seen as a
        // change and gets its OnDisable.
        _onEnableCalled = true;
        if (!_started && !_startQueued) {
            _startQueued = true;
            scene()._pendingStart.push_back(this);
        }
        scene().Relist(this);
        OnEnable();
    } else if (!want && _onEnableCalled) {
        _onEnableCalled = false;
        scene().Routines().StopAll(this);
        OnDisable();
    }
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!IsActiveAndEnabled()) {
        Log::Warning("A routine cannot start on an inactive or disabled component");
        return {};
    }
    return scene().Routines().Start(std::move(routine), this);
}

void Component::StopRoutine(const RoutineHandle& handle) {
    scene().Routines().Stop(handle);
}

void Component::StopAllRoutines() {
    scene().Routines().StopAll(this);
}

}  // namespace lh
