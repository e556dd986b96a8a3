#include "engine/core/GameObject.h"

#include "engine/core/Scene.h"

namespace lh {

GameObject::GameObject(Scene& scene, std::string name)
    : _scene(scene), _name(std::move(name)), _transform(*this) {}

GameObject::~GameObject() = default;

bool GameObject::ActiveInHierarchy() const {
    for (const Transform* t = &_transform; t; t = t->Parent())
        if (!t->gameObject()._activeSelf || !t->gameObject().IsAlive()) return false;
    return true;
}

void GameObject::SetLayer(int layer) {
    _layer = layer;
    _scene.NoteTransformChange();
}

void GameObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    _activeSelf = active;
    SyncSubtree();
}

void GameObject::SyncSubtree() {
    // Callbacks may add, remove or re-parent: the walk goes over copies, kept on lists the
    // nested walks share (each walk works above the place where its own copy starts).
    thread_local std::vector<Component*> comps;
    thread_local std::vector<Transform*> children;
    const size_t compsFrom = comps.size();
    for (auto& c : _components) comps.push_back(c.get());
    const size_t compsTo = comps.size();
    for (size_t i = compsFrom; i < compsTo; ++i) comps[i]->SyncEnabledState();
    comps.resize(compsFrom);
    const size_t childrenFrom = children.size();
    children.insert(children.end(), _transform._children.begin(), _transform._children.end());
    const size_t childrenTo = children.size();
    for (size_t i = childrenFrom; i < childrenTo; ++i) {
        GameObject& child = children[i]->gameObject();
        // Below an object that is off itself nothing is active, before this change or after.
        if (children[i]->Parent() == &_transform && child._activeSelf) child.SyncSubtree();
    }
    children.resize(childrenFrom);
}

Component* GameObject::Attach(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    raw->_gameObject = this;
    _components.push_back(std::move(component));
    _scene.Register(raw);
    return raw;
}

}  // namespace lh
