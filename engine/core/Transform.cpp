#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace lh {

void Transform::SetLocalPosition(Vec3 p) {
    _localPosition = p;
    _owner.scene().NoteTransformChange();
}
void Transform::SetLocalRotation(float degrees) {
    _localRotation = degrees;
    _owner.scene().NoteTransformChange();
}
void Transform::SetLocalScale(Vec3 s) {
    _localScale = s;
    _owner.scene().NoteTransformChange();
}

Vec3 Transform::Position() const {
    if (!_parent) return _localPosition;
    Vec2 p = _parent->TransformPoint(_localPosition.xy());
    return {p, _parent->Position().z + _localPosition.z};
}

void Transform::SetPosition(Vec3 p) {
    if (!_parent) {
        SetLocalPosition(p);
        return;
    }
    Vec2 local = _parent->InverseTransformPoint(p.xy());
    SetLocalPosition({local, p.z - _parent->Position().z});
}

float Transform::Rotation() const {
    return _parent ? _parent->Rotation() + _localRotation : _localRotation;
}

void Transform::SetRotation(float degrees) {
    SetLocalRotation(_parent ? degrees - _parent->Rotation() : degrees);
}

void Transform::SetPositionAndRotation(Vec3 p, float degrees) {
    SetRotation(degrees);
    SetPosition(p);
}

Vec3 Transform::LossyScale() const {
    if (!_parent) return _localScale;
    Vec3 ps = _parent->LossyScale();
    return {ps.x * _localScale.x, ps.y * _localScale.y, ps.z * _localScale.z};
}

Vec2 Transform::TransformPoint(Vec2 local) const {
    Vec3 s = LossyScale();
    Vec2 p = Vec2{local.x * s.x, local.y * s.y}.Rotated(Rotation());
    return Position().xy() + p;
}

Vec2 Transform::InverseTransformPoint(Vec2 world) const {
    Vec3 s = LossyScale();
    Vec2 d = (world - Position().xy()).Rotated(-Rotation());
    return {s.x != 0 ? d.x / s.x : 0, s.y != 0 ? d.y / s.y : 0};
}

void Transform::DetachFromParent() {
    if (!_parent) return;
    std::erase(_parent->_children, this);
    _parent = nullptr;
}

void Transform::SetParent(Transform* parent, bool keepWorld) {
    if (parent == _parent) return;
    if (parent && (parent == this || parent->IsChildOf(*this))) {
        Log::Error("Transform::SetParent: a parent inside the object's own subtree is refused");
        return;
    }
    Vec3 pos = Position();
    float rot = Rotation();
    Vec3 scale = LossyScale();
    DetachFromParent();
    _owner.scene().NoteTransformChange();
    _owner.scene().NoteStructureChange();
    if (parent) {
        _parent = parent;
        parent->_children.push_back(this);
    }
    if (keepWorld) {
        SetRotation(rot);
        SetPosition(pos);
        Vec3 ps = _parent ? _parent->LossyScale() : Vec3::One();
        _localScale = {ps.x != 0 ? scale.x / ps.x : scale.x, ps.y != 0 ? scale.y / ps.y : scale.y,
                       ps.z != 0 ? scale.z / ps.z : scale.z};
    }
    _owner.SyncSubtree();
}

Transform* Transform::GetChild(int index) const {
    return index >= 0 && index < ChildCount() ? _children[index] : nullptr;
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* at = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view name = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        auto it = std::find_if(at->_children.begin(), at->_children.end(),
                               [&](Transform* c) { return c->_owner.Name() == name; });
        if (it == at->_children.end()) return nullptr;
        at = *it;
    }
    return const_cast<Transform*>(at);
}

int Transform::GetSiblingIndex() const {
    if (!_parent) return 0;
    auto it = std::find(_parent->_children.begin(), _parent->_children.end(), this);
    return static_cast<int>(it - _parent->_children.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!_parent) return;
    auto& v = _parent->_children;
    std::erase(v, this);
    index = std::clamp(index, 0, static_cast<int>(v.size()));
    v.insert(v.begin() + index, this);
}

void Transform::SetAsLastSibling() {
    SetSiblingIndex(1 << 30);
}

bool Transform::IsChildOf(const Transform& other) const {
    for (const Transform* t = this; t; t = t->_parent)
        if (t == &other) return true;
    return false;
}

Transform* Transform::Root() {
    Transform* t = this;
    while (t->_parent) t = t->_parent;
    return t;
}

}  // namespace lh
