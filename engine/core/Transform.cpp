/*
 * Keeps the local values as the source and derives world values from them when they are read. A
 * changed local value marks the poses below it stale, and the next read recomputes them, parents
 * first. Subtree versions and watcher counts travel the other way, up to the root. Setters that
 * take world values convert them against the parent's pose and store local ones. Relinking has to
 * keep child lists, counts and stale marks in step.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace lh {

namespace {

// The same products as Vec2::Rotated, with the sine and cosine already known.
Vec2 Rotate(Vec2 v, float c, float s) {
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

}  // namespace

// Setting what a transform holds already changes nothing: the poses below it, and what is
// kept from them (bodies, the UI tree), stay valid.
void Transform::SetLocalPosition(Vec3 p) {
    if (p == _localPosition) return;
    _localPosition = p;
    LocalChanged();
}
void Transform::SetLocalRotation(float degrees) {
    if (degrees == _localRotation) return;
    _localRotation = degrees;
    LocalChanged();
}
void Transform::SetLocalScale(Vec3 s) {
    if (s == _localScale) return;
    _localScale = s;
    LocalChanged();
}

void Transform::LocalChanged() {
    if (_watchedBelow > 0) _owner.scene().NoteTransformChange();
    MarkStale();
}

void Transform::CountWatchers(int delta) {
    for (Transform* t = this; t; t = t->_parent) t->_watchedBelow += delta;
}

void Transform::MarkStale() {
    // A stale pose has a new version already, and so has everything below it.
    if (_worldStale) return;
    _worldStale = true;
    // Changes with no read between them count once: three SetLocalPosition calls in a row raise
    // the version by one at most.
    ++_version;
    for (Transform* child : _children) child->MarkStale();
}

const Transform::World& Transform::WorldPose() const {
    if (!_worldStale) return _world;
    if (!_parent) {
        _world.position = _localPosition;
        _world.rotation = _localRotation;
        _world.scale = _localScale;
    } else {
        // Reading the parent first brings the whole chain above up to date, which is what lets
        // MarkStale stop at a stale transform. With a parent at (10, 0), turned 90 degrees and
        // scaled by 2, a local (1, 0) is scaled to (2, 0), turned to (0, 2) and lands at (10, 2).
        const World& p = _parent->TurnedPose();
        const Vec2 xy = p.position.xy() +
                        Rotate({_localPosition.x * p.scale.x, _localPosition.y * p.scale.y}, p.cos, p.sin);
        _world.position = {xy, p.position.z + _localPosition.z};
        _world.rotation = p.rotation + _localRotation;
        _world.scale = {p.scale.x * _localScale.x, p.scale.y * _localScale.y, p.scale.z * _localScale.z};
        _worldStale = false;
        // Not turned against the parent (the same angle, bit for bit): the parent's sine and
        // cosine are this pose's, as worked out from its angle they would be.
        _turnStale = std::bit_cast<uint32_t>(_world.rotation) != std::bit_cast<uint32_t>(p.rotation);
        if (!_turnStale) {
            _world.cos = p.cos;
            _world.sin = p.sin;
        }
        return _world;
    }
    _worldStale = false;
    _turnStale = true;
    return _world;
}

const Transform::World& Transform::TurnedPose() const {
    WorldPose();
    if (_turnStale) {
        const float r = _world.rotation * kDeg2Rad;
        _world.cos = std::cos(r);
        _world.sin = std::sin(r);
        _turnStale = false;
    }
    return _world;
}

void Transform::SubtreeChanged() {
    for (Transform* t = this; t; t = t->_parent) ++t->_subtreeVersion;
}

uint64_t Transform::Version() const {
    // Brought up to date first: a change after this turns the pose stale and counts.
    WorldPose();
    return _version;
}

Vec3 Transform::Position() const {
    return WorldPose().position;
}

void Transform::SetPosition(Vec3 p) {
    if (!_parent) {
        SetLocalPosition(p);
        return;
    }
    // Depth is neither turned nor scaled, so it is a plain difference: a world z of 5 under a
    // parent at 3 becomes 2.
    Vec2 local = _parent->InverseTransformPoint(p.xy());
    SetLocalPosition({local, p.z - _parent->Position().z});
}

float Transform::Rotation() const {
    return WorldPose().rotation;
}

void Transform::SetRotation(float degrees) {
    SetLocalRotation(_parent ? degrees - _parent->Rotation() : degrees);
}

void Transform::SetPositionAndRotation(Vec3 p, float degrees) {
    SetRotation(degrees);
    SetPosition(p);
}

void Transform::SetPlanarPose(Vec2 p, float degrees) {
    Vec3 position{p, _localPosition.z};
    float rotation = degrees;
    if (_parent) {
        const World& w = _parent->TurnedPose();
        rotation = degrees - w.rotation;
        // As InverseTransformPoint, and the depth as SetPosition works it out from the world's.
        const Vec2 d = Rotate(p - w.position.xy(), w.cos, -w.sin);
        position = {w.scale.x != 0 ? d.x / w.scale.x : 0, w.scale.y != 0 ? d.y / w.scale.y : 0,
                    (w.position.z + _localPosition.z) - w.position.z};
    }
    // Both values are compared and stored together, so a body that did not move leaves its subtree
    // current and one that did causes a single LocalChanged.
    if (position == _localPosition && rotation == _localRotation) return;
    _localPosition = position;
    _localRotation = rotation;
    LocalChanged();
}

Vec3 Transform::LossyScale() const {
    return WorldPose().scale;
}

Vec2 Transform::TransformPoint(Vec2 local) const {
    const World& w = TurnedPose();
    return w.position.xy() + Rotate({local.x * w.scale.x, local.y * w.scale.y}, w.cos, w.sin);
}

Vec2 Transform::InverseTransformPoint(Vec2 world) const {
    const World& w = TurnedPose();
    // Turned back by the rotation: the sine changes sign, the cosine does not.
    const Vec2 d = Rotate(world - w.position.xy(), w.cos, -w.sin);
    return {w.scale.x != 0 ? d.x / w.scale.x : 0, w.scale.y != 0 ? d.y / w.scale.y : 0};
}

Vec2 Transform::TransformDirection(Vec2 local) const {
    const World& w = TurnedPose();
    return Rotate(local, w.cos, w.sin);
}

void Transform::DetachFromParent() {
    if (!_parent) return;
    std::erase(_parent->_children, this);
    _parent->SubtreeChanged();
    // The watchers of this subtree leave with it: with 2 of them here or below, the count of each
    // former ancestor drops by 2. This must run while _parent is still set.
    for (Transform* t = _parent; t; t = t->_parent) t->_watchedBelow -= _watchedBelow;
    _parent = nullptr;
    LocalChanged();
}

void Transform::SetParent(Transform* parent, bool keepWorld) {
    if (parent == _parent) return;
    if (parent && (parent == this || parent->IsChildOf(*this))) {
        Log::Error("Transform::SetParent: a parent inside the object's own subtree is refused");
        return;
    }
    // Read before the link is cut, since world values are derived through the old parent and could
    // differ afterwards.
    Vec3 pos = Position();
    float rot = Rotation();
    Vec3 scale = LossyScale();
    DetachFromParent();
    _owner.scene().NoteTransformChange();
    _owner.scene().NoteStructureChange();
    if (parent) {
        _parent = parent;
        parent->_children.push_back(this);
        parent->SubtreeChanged();
        for (Transform* t = parent; t; t = t->_parent) t->_watchedBelow += _watchedBelow;
        // A former root skipped the marking in DetachFromParent, so its subtree goes stale here;
        // one that had a parent is stale already.
        LocalChanged();
    }
    if (keepWorld) {
        SetRotation(rot);
        SetPosition(pos);
        // The world scale divided by the parent's gives the local one, so 6 under 2 becomes 3.
        // Where the parent's is 0, no local value can restore it and the world value is stored as
        // it is.
        Vec3 ps = _parent ? _parent->LossyScale() : Vec3::One();
        SetLocalScale({ps.x != 0 ? scale.x / ps.x : scale.x, ps.y != 0 ? scale.y / ps.y : scale.y,
                       ps.z != 0 ? scale.z / ps.z : scale.z});
    }
    _owner.SyncSubtree();
}

Transform* Transform::GetChild(int index) const {
    return index >= 0 && index < ChildCount() ? _children[index] : nullptr;
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* at = this;
    while (!path.empty()) {
        // For "Body/Wheel" the first round takes Body and leaves Wheel, the second takes Wheel and
        // leaves nothing. An empty path returns this transform, and a trailing slash is ignored.
        // Among children with the same name, the first in order is followed.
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
    // Clamped after the removal, so the size counts the other siblings: with three children the
    // range is 0 to 2, and 2 is last.
    index = std::clamp(index, 0, static_cast<int>(v.size()));
    v.insert(v.begin() + index, this);
    _parent->SubtreeChanged();
}

void Transform::SetAsLastSibling() {
    // A number far above real child counts, which the clamp in SetSiblingIndex turns into the end
    // of the list.
    SetSiblingIndex(1 << 30);
}

bool Transform::IsChildOf(const Transform& other) const {
    // Starts at this transform, so a transform counts as a child of itself; SetParent's check for
    // cycles relies on the same walk.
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
