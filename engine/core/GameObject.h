/*
 * Owns an object's components and answers typed lookups on the object, up its parents or down its
 * children. The lookups share CachedCast, so a type may be asked for by a base class, and they
 * pass over components that are no longer alive. This header and Component.h include each other,
 * which is why the templates and Component's inline accessors stand at the end, where both classes
 * are complete.
 */
#pragma once
// A named object of a scene: tag, layer, active flag, its Transform and ordered components.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/CastCache.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace lh {

class Component;
class Scene;

class GameObject : public Object {
public:
    GameObject(Scene& scene, std::string name);
    ~GameObject() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    bool CompareTag(const std::string& tag) const { return _tag == tag; }
    // Physics layer 0..31.
    int Layer() const { return _layer; }
    // Also reported to the scene as a transform change, even when the layer stays the same. The
    // range is not checked here.
    void SetLayer(int layer);

    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const;
    // Activation changes call OnEnable/OnDisable on the whole subtree.
    void SetActive(bool active);

    Transform& transform() { return _transform; }
    const Transform& transform() const { return _transform; }
    Scene& scene() const { return _scene; }

    // Adds a component; Awake and OnEnable run at once when the object is active.
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        // The constructor of T runs before Attach sets the owner, so gameObject() and scene()
        // cannot be used in it; such work belongs in Awake.
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        Attach(std::move(c));
        return raw;
    }
    // Takes ownership of a component created elsewhere (prefab readers).
    Component* Attach(std::unique_ptr<Component> component);

    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    // This object first, then its parents.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;
    // This object first, then its children depth-first in hierarchy order.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

    // Can include components that are no longer alive, so check IsAlive. Adding a component while
    // walking this list may invalidate the iterators.
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

private:
    friend class Scene;
    friend class Transform;
    // Calls the activation callbacks of the subtree after an active flag changed.
    void SyncSubtree();
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const;
    void MarkDead() { MarkDestroyed(); }

    // Being a reference, it ties the object to one scene for its whole life.
    Scene& _scene;
    std::string _name;
    std::string _tag = "Untagged";
    int _layer = 0;
    bool _activeSelf = true;
    Transform _transform;
    // Declared last and so destroyed first: component destructors run while the name and the
    // transform still exist.
    std::vector<std::unique_ptr<Component>> _components;
};

template <class T>
T* GameObject::GetComponent() const {
    // The component added first wins when several match. Enabled is not looked at, so a disabled
    // component is found too.
    for (const auto& c : _components)
        if (c->IsAlive())
            if (auto* t = CachedCast<T>(c.get())) return t;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : _components)
        if (c->IsAlive())
            if (auto* t = CachedCast<T>(c.get())) out.push_back(t);
    return out;
}

template <class T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
    for (const Transform* t = &_transform; t; t = t->Parent()) {
        const GameObject& go = t->gameObject();
        // An inactive object is skipped but does not end the climb: with a child switched off
        // under an active parent, the search still reaches the parent's components.
        if (!includeInactive && !go.ActiveInHierarchy()) continue;
        if (T* c = go.GetComponent<T>()) return c;
    }
    return nullptr;
}

// Shared walk of the two searches below: an object's own matches come first, then each child's
// subtree in turn. If A has children B and C, a match on a child of B comes before one on C. With
// firstOnly, `out` must start empty, since a filled list is the sign to stop.
template <class T>
void GameObject::CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const {
    // Cuts off the whole subtree, as nothing below an inactive object can be active.
    if (!includeInactive && !ActiveInHierarchy()) return;
    for (const auto& c : _components) {
        if (!c->IsAlive()) continue;
        if (auto* t = CachedCast<T>(c.get())) {
            out.push_back(t);
            if (firstOnly) return;
        }
    }
    for (int i = 0; i < _transform.ChildCount(); ++i) {
        _transform.GetChild(i)->gameObject().CollectInChildren(out, includeInactive, firstOnly);
        // Ends the walk at each level on the way back up once a match is in.
        if (firstOnly && !out.empty()) return;
    }
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive, true);
    return out.empty() ? nullptr : out.front();
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive, false);
    return out;
}

template <class T>
T* Component::GetComponent() const {
    return _gameObject->GetComponent<T>();
}

// Asked for in every frame by most components: kept inline.
inline Transform& Component::transform() const {
    return _gameObject->transform();
}
inline Scene& Component::scene() const {
    return _gameObject->scene();
}
inline bool Component::IsActiveAndEnabled() const {
    // Reads the state last announced instead of climbing the parents. It is already true inside
    // OnEnable and already false inside OnDisable, so StartRoutine works in the first and is
    // refused in the second.
    return _onEnableCalled && IsAlive();
}

}  // namespace lh
