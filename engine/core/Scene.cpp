/*
 * Takes components through their lifecycle. Register numbers a new component and puts it in all
 * three phase lists; outside a batch it is synced at once, inside one when the outermost EndBatch
 * runs. RunStarts works off the start queue, and RunPhase calls the update methods while dropping
 * entries that no longer belong; Relist and MergeRelisted bring re-enabled ones back. Destroy runs
 * the callbacks and marks things dead, but memory stays until FlushDestroys, so raw pointers in
 * the lists hold during a pass and FlushDestroys must run between passes.
 */
#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace lh {

Scene::Scene(Engine& engine, std::string name)
    : _engine(engine), _name(std::move(name)), _routines(engine.time()) {}

Scene::~Scene() {
    Unload();
}

uint64_t Scene::NewSystemsStamp() {
    static uint64_t stamps = 0;
    return ++stamps;
}

GameObject* Scene::CreateGameObject(std::string name, Transform* parent) {
    _objects.push_back(std::make_unique<GameObject>(*this, std::move(name)));
    GameObject* go = _objects.back().get();
    if (parent) go->transform().SetParent(parent, false);
    return go;
}

void Scene::Register(Component* c) {
    // Rising serials keep the phase lists sorted as components are appended, which the binary
    // search in MergeRelisted depends on.
    c->_serial = ++_serials;
    NoteStructureChange();
    c->gameObject().transform().SubtreeChanged();
    _components.push_back(c);
    _fixedUpdates.push_back(c);
    _updates.push_back(c);
    _lateUpdates.push_back(c);
    if (_batchDepth > 0)
        _pendingAwake.push_back(c);
    else
        c->SyncEnabledState();
}

void Scene::EndBatch() {
    // With two batches open, the first call lowers the depth to 1 and returns; the second reaches
    // 0 and goes on. A call with none open does nothing.
    if (_batchDepth == 0 || --_batchDepth > 0) return;
    // Taken out first, since an Awake may open a batch and add to _pendingAwake while this loop
    // runs.
    std::vector<Component*> pending = std::move(_pendingAwake);
    _pendingAwake.clear();
    // Components destroyed by an earlier Awake of the batch are skipped by their own check.
    for (Component* c : pending) c->SyncEnabledState();
}

namespace {
void CollectSubtree(GameObject* go, std::vector<GameObject*>& out) {
    out.push_back(go);
    for (int i = 0; i < go->transform().ChildCount(); ++i)
        CollectSubtree(&go->transform().GetChild(i)->gameObject(), out);
}
}  // namespace

void Scene::Destroy(Component* c) {
    if (!c || !c->IsAlive() || c->_destroyQueued) return;
    // Set before the callbacks, so an OnDisable or OnDestroy that destroys the same component
    // again returns above.
    c->_destroyQueued = true;
    NoteStructureChange();
    c->gameObject().transform().SubtreeChanged();
    if (c->_onEnableCalled) {
        c->_onEnableCalled = false;
        _routines.StopAll(c);
        c->OnDisable();
    }
    if (c->_awoken) c->OnDestroy();
    // Stops routines that OnDisable or OnDestroy started on this component.
    _routines.StopAll(c);
    c->MarkDestroyed();
    _hasDestroys = true;
}

void Scene::Destroy(GameObject* go) {
    if (!go || !go->IsAlive()) return;
    NoteStructureChange();
    std::vector<GameObject*> subtree;
    CollectSubtree(go, subtree);
    go->transform().DetachFromParent();
    // Marks every object of the subtree before the first component callback, so a callback that
    // destroys one of them again returns early.
    for (GameObject* o : subtree) o->MarkDead();
    for (GameObject* o : subtree) {
        std::vector<Component*> comps;
        for (auto& c : o->_components) comps.push_back(c.get());
        for (Component* c : comps) Destroy(c);
    }
    _hasDestroys = true;
}

std::vector<GameObject*> Scene::RootObjects() const {
    std::vector<GameObject*> out;
    for (auto& o : _objects)
        if (o->IsAlive() && !o->transform().Parent()) out.push_back(o.get());
    return out;
}

std::vector<GameObject*> Scene::FindGameObjectsWithTag(const std::string& tag) const {
    std::vector<GameObject*> out;
    for (auto& o : _objects)
        if (o->IsAlive() && o->ActiveInHierarchy() && o->CompareTag(tag)) out.push_back(o.get());
    return out;
}

GameObject* Scene::FindWithTag(const std::string& tag) const {
    for (auto& o : _objects)
        if (o->IsAlive() && o->ActiveInHierarchy() && o->CompareTag(tag)) return o.get();
    return nullptr;
}

GameObject* Scene::Find(const std::string& name) const {
    for (auto& o : _objects)
        if (o->IsAlive() && o->ActiveInHierarchy() && o->Name() == name) return o.get();
    return nullptr;
}

template <class F>
void Scene::ForEachLive(F&& f) {
    size_t count = _components.size();
    for (size_t i = 0; i < count && i < _components.size(); ++i) {
        Component* c = _components[i];
        if (c->IsAlive() && c->_onEnableCalled) f(c);
    }
}

void Scene::RunStarts() {
    if (_pendingStart.empty()) return;
    // Components start in the order they were added, whatever order they were enabled in.
    std::sort(_pendingStart.begin(), _pendingStart.end(),
              [](const Component* a, const Component* b) { return a->_serial < b->_serial; });
    // Start may create components: they join the queue and start in this same pass. One that
    // was disabled again before its turn is queued anew by its next OnEnable.
    for (size_t i = 0; i < _pendingStart.size(); ++i) {
        Component* c = _pendingStart[i];
        c->_startQueued = false;
        if (!c->IsAlive() || c->_started || !c->_onEnableCalled) continue;
        // Set before the call, so a component disabled and enabled again inside its own Start is
        // not started twice.
        c->_started = true;
        c->Start();
    }
    _pendingStart.clear();
}

// Calls and compacts in one pass, by index because a call may grow the list. With A, B, C listed
// and B disabled, A stays at 0, C moves to 1, and components appended meanwhile follow from 2. An
// enabled component that has not started keeps its place but is not called.
template <class F>
void Scene::RunPhase(std::vector<Component*>& list, uint8_t phase, F&& call) {
    MergeRelisted();
    // Components added during the pass wait for the next one; those whose phase turned out
    // not to be overridden, disabled and destroyed ones leave the list.
    const size_t count = list.size();
    size_t kept = 0;
    for (size_t i = 0; i < count; ++i) {
        Component* c = list[i];
        if (c->IsAlive() && c->_onEnableCalled && c->_started && (c->_phases & phase)) call(c);
        if (!c->IsAlive()) continue;
        if ((c->_phases & phase) && c->_onEnableCalled)
            list[kept++] = c;
        else
            c->_listed &= static_cast<uint8_t>(~phase);
    }
    for (size_t i = count; i < list.size(); ++i) list[kept++] = list[i];
    list.resize(kept);
}

void Scene::Relist(Component* c) {
    // Phases it has but is not listed for: _phases 6 with _listed 4 gives 2. Marking them listed
    // at once keeps a second enable before the merge from queueing it again, which would have it
    // called twice a frame.
    const uint8_t missing = c->_phases & static_cast<uint8_t>(~c->_listed);
    if (!missing) return;
    c->_listed |= missing;
    _relisted.emplace_back(c, missing);
}

void Scene::MergeRelisted() {
    if (_relisted.empty()) return;
    const auto bySerial = [](const Component* a, const Component* b) { return a->_serial < b->_serial; };
    for (const auto& [c, phases] : _relisted) {
        if (!c->IsAlive()) continue;
        const std::pair<uint8_t, std::vector<Component*>*> lists[] = {
            {Component::kFixedUpdatePhase, &_fixedUpdates},
            {Component::kUpdatePhase, &_updates},
            {Component::kLateUpdatePhase, &_lateUpdates}};
        // Goes in by serial: 3 joins 1, 2, 5 just before 5, so re-enabling does not change the
        // update order.
        for (const auto& [phase, list] : lists)
            if (phases & phase) list->insert(std::upper_bound(list->begin(), list->end(), c, bySerial), c);
    }
    _relisted.clear();
}

void Scene::RunFixedUpdate() {
    RunPhase(_fixedUpdates, Component::kFixedUpdatePhase, [](Component* c) { c->FixedUpdate(); });
}

void Scene::RunUpdate() {
    RunPhase(_updates, Component::kUpdatePhase, [](Component* c) { c->Update(); });
}

void Scene::RunLateUpdate() {
    RunPhase(_lateUpdates, Component::kLateUpdatePhase, [](Component* c) { c->LateUpdate(); });
}

void Scene::NotifyPause(bool paused) {
    ForEachLive([paused](Component* c) { c->OnApplicationPause(paused); });
}

void Scene::NotifyFocus(bool focused) {
    ForEachLive([focused](Component* c) { c->OnApplicationFocus(focused); });
}

void Scene::FlushDestroys() {
    if (!_hasDestroys) return;
    _hasDestroys = false;
    // The lists of raw pointers are cleaned while the components still exist, because IsAlive
    // reads the component itself; the owning containers come last.
    std::erase_if(_components, [](Component* c) { return !c->IsAlive(); });
    std::erase_if(_pendingAwake, [](Component* c) { return !c->IsAlive(); });
    std::erase_if(_pendingStart, [](Component* c) { return !c->IsAlive(); });
    std::erase_if(_relisted, [](const auto& r) { return !r.first->IsAlive(); });
    for (auto* list : {&_fixedUpdates, &_updates, &_lateUpdates})
        std::erase_if(*list, [](Component* c) { return !c->IsAlive(); });
    for (auto& o : _objects)
        if (o->IsAlive()) std::erase_if(o->_components, [](const auto& c) { return !c->IsAlive(); });
    std::erase_if(_objects, [](const auto& o) { return !o->IsAlive(); });
}

void Scene::Unload() {
    if (_unloaded) return;
    // Set first, so the destructor, or a handler that calls Unload again, does nothing more.
    _unloaded = true;
    Unloading();
    _routines.Clear();
    // OnDestroy handlers may create objects; a few passes catch those too.
    for (int pass = 0; pass < 4; ++pass) {
        std::vector<GameObject*> roots = RootObjects();
        if (roots.empty()) break;
        for (GameObject* r : roots) Destroy(r);
        _routines.Clear();
    }
    FlushDestroys();
    _objects.clear();
    _components.clear();
    _pendingStart.clear();
    _fixedUpdates.clear();
    _updates.clear();
    _lateUpdates.clear();
    _relisted.clear();
    // Systems outlive the objects and go from the highest Order to the lowest, the reverse of
    // their place in the list.
    while (!_systems.empty()) {
        _systems.pop_back();
        _systemTypes.pop_back();
    }
    _systemsStamp = NewSystemsStamp();
}

}  // namespace lh
