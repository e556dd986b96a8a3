#pragma once
// One loaded scene: owns its objects, their components, routines and per-scene systems,
// and runs the lifecycle phases in the order the engine's frame asks for.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/TypeKey.h"
#include "engine/core/CastCache.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/SceneSystem.h"

namespace lh {

class Engine;

class Scene {
public:
    Scene(Engine& engine, std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return _name; }
    Engine& engine() const { return _engine; }
    RoutineScheduler& Routines() { return _routines; }

    GameObject* CreateGameObject(std::string name = "GameObject", Transform* parent = nullptr);
    // The object (and its subtree) reads as destroyed at once: it leaves its parent, every
    // Ref to it reads empty, OnDisable/OnDestroy run and memory is freed at the end of frame.
    void Destroy(GameObject* object);
    void Destroy(Component* component);

    // Creation order, the same order every run.
    const std::vector<std::unique_ptr<GameObject>>& Objects() const { return _objects; }
    std::vector<GameObject*> RootObjects() const;
    // First component of the type on an active object, in creation order.
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;
    // The same into out, whose storage is reused (lists kept from frame to frame).
    template <class T>
    void FindObjectsOfType(std::vector<T*>& out, bool includeInactive = false) const;
    std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag) const;
    GameObject* FindWithTag(const std::string& tag) const;
    // First active root-level or nested object with this name.
    GameObject* Find(const std::string& name) const;

    // The system of this type, created on first use.
    template <class T>
    T& System();
    template <class T>
    T* FindSystem() const;
    const std::vector<std::unique_ptr<SceneSystem>>& Systems() const { return _systems; }
    // Moves on whenever a system comes or goes, and no two scenes share one: a copy of the
    // list made at a stamp is the list for as long as the stamp stays.
    uint64_t SystemsStamp() const { return _systemsStamp; }

    // While a batch is open, new components wait: Awake/OnEnable run for all of them when the
    // outermost batch closes (prefab instantiation sets every field first).
    void BeginBatch() { ++_batchDepth; }
    void EndBatch();

    // Counts changes of the local values or the parent of a watched transform or of one above
    // it (Transform::Watch), and of any object's layer: the physics world re-syncs its bodies
    // only when the count moved since its last sync.
    void NoteTransformChange() { ++_transformChanges; }
    uint64_t TransformChanges() const { return _transformChanges; }

    // Counts components added or destroyed and re-parenting: lists of components kept between
    // frames are collected again when the count moved.
    void NoteStructureChange() { ++_structureChanges; }
    uint64_t StructureChanges() const { return _structureChanges; }

    // Raised before the objects are destroyed when the scene unloads.
    Event<> Unloading;

    // Frame phases, called by the engine.
    void RunStarts();
    void RunFixedUpdate();
    void RunUpdate();
    void RunLateUpdate();
    void FlushDestroys();
    void NotifyPause(bool paused);
    void NotifyFocus(bool focused);
    void Unload();

private:
    friend class GameObject;
    friend class Component;
    void Register(Component* c);
    void Awaken(Component* c);
    template <class F>
    void ForEachLive(F&& f);
    template <class F>
    void RunPhase(std::vector<Component*>& list, uint8_t phase, F&& call);
    // An enabled component goes back into the phase lists it left while disabled.
    void Relist(Component* c);
    void MergeRelisted();

    Engine& _engine;
    std::string _name;
    RoutineScheduler _routines;
    std::vector<std::unique_ptr<GameObject>> _objects;
    std::vector<Component*> _components;
    std::vector<Component*> _pendingAwake;
    std::vector<Component*> _pendingStart;  // enabled but not started yet
    // Per frame phase, the enabled components that may override it, in creation order (a
    // disabled one leaves at the next pass and comes back when enabled).
    std::vector<Component*> _fixedUpdates, _updates, _lateUpdates;
    // Enabled again since the last pass, with the phases to put them back in.
    std::vector<std::pair<Component*, uint8_t>> _relisted;
    uint64_t _serials = 0;
    uint64_t _transformChanges = 0;
    uint64_t _structureChanges = 0;
    static uint64_t NewSystemsStamp();
    std::vector<const void*> _systemTypes;
    uint64_t _systemsStamp = NewSystemsStamp();
    std::vector<std::unique_ptr<SceneSystem>> _systems;
    int _batchDepth = 0;
    bool _hasDestroys = false;
    bool _unloaded = false;
};

template <class T>
T* Scene::FindObjectOfType(bool includeInactive) const {
    // The type first: it is the cheaper test, and the one that rules out most components.
    for (Component* c : _components)
        if (auto* t = c->IsAlive() ? CachedCast<T>(c) : nullptr)
            if (includeInactive || c->gameObject().ActiveInHierarchy()) return t;
    return nullptr;
}

template <class T>
void Scene::FindObjectsOfType(std::vector<T*>& out, bool includeInactive) const {
    out.clear();
    for (Component* c : _components)
        if (auto* t = c->IsAlive() ? CachedCast<T>(c) : nullptr)
            if (includeInactive || c->gameObject().ActiveInHierarchy()) out.push_back(t);
}

template <class T>
std::vector<T*> Scene::FindObjectsOfType(bool includeInactive) const {
    std::vector<T*> out;
    FindObjectsOfType(out, includeInactive);
    return out;
}

template <class T>
T* Scene::FindSystem() const {
    for (size_t i = 0; i < _systemTypes.size(); ++i)
        if (_systemTypes[i] == TypeKey<T>()) return static_cast<T*>(_systems[i].get());
    return nullptr;
}

template <class T>
T& Scene::System() {
    if (T* s = FindSystem<T>()) return *s;
    auto sys = std::make_unique<T>(*this);
    T* raw = sys.get();
    size_t at = 0;
    while (at < _systems.size() && _systems[at]->Order() <= raw->Order()) ++at;
    _systems.insert(_systems.begin() + at, std::move(sys));
    _systemTypes.insert(_systemTypes.begin() + at, TypeKey<T>());
    _systemsStamp = NewSystemsStamp();
    return *raw;
}

}  // namespace lh
