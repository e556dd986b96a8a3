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
    // Callbacks may add, remove or re-parent: walk copies.
    std::vector<Component*> comps;
    comps.reserve(_components.size());
    for (auto& c : _components) comps.push_back(c.get());
    for (Component* c : comps) c->SyncEnabledState();
    std::vector<Transform*> children = _transform._children;
    for (Transform* child : children)
        if (child->Parent() == &_transform) child->gameObject().SyncSubtree();
}

Component* GameObject::Attach(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    raw->_gameObject = this;
    _components.push_back(std::move(component));
    _scene.Register(raw);
    return raw;
}

}  // namespace lh
