#pragma once
// Position, z rotation (degrees) and scale of a GameObject, relative to its parent, and the
// ordered list of its children. World values are derived through the parent chain and kept
// until a local value up the chain changes (a change marks the subtree below it).
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"

namespace lh {

class GameObject;

class Transform {
public:
    explicit Transform(GameObject& owner) : _owner(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return _owner; }

    Vec3 LocalPosition() const { return _localPosition; }
    void SetLocalPosition(Vec3 p);
    float LocalRotation() const { return _localRotation; }
    void SetLocalRotation(float degrees);
    Vec3 LocalScale() const { return _localScale; }
    void SetLocalScale(Vec3 s);

    Vec3 Position() const;
    void SetPosition(Vec3 p);
    float Rotation() const;
    void SetRotation(float degrees);
    // Product of the scales up the chain (ignores shear from rotated non-uniform parents).
    Vec3 LossyScale() const;
    void SetPositionAndRotation(Vec3 p, float degrees);
    // The world x, y and rotation, the depth below the parent kept: what a physics body writes
    // after each step. The same values as SetRotation then SetPosition, from one read of the
    // parent's pose and with one change counted.
    void SetPlanarPose(Vec2 p, float degrees);

    // Moves on whenever the world pose may have changed (here or up the chain), so a holder of
    // a copy of the pose can tell it is still current without recomputing it.
    uint64_t Version() const;
    // Moves on whenever an object, a component or the order of siblings changes anywhere below
    // (or on) this transform, so a holder of a walk of the subtree knows when to walk it again.
    uint64_t SubtreeVersion() const { return _subtreeVersion; }
    // Counts such a change here and on every transform above.
    void SubtreeChanged();

    // A component that keeps something made from this transform's world pose (a body, a
    // collider) watches it while it does: a change of a local value here or above a watched
    // transform is counted by the scene (Scene::TransformChanges), other changes are not.
    void Watch() { CountWatchers(+1); }
    void Unwatch() { CountWatchers(-1); }

    // Local point to world and back.
    Vec2 TransformPoint(Vec2 local) const;
    Vec2 InverseTransformPoint(Vec2 world) const;
    // Local direction to world, rotation only.
    Vec2 TransformDirection(Vec2 local) const;
    Vec2 Right() const { return TransformDirection({1, 0}); }
    Vec2 Up() const { return TransformDirection({0, 1}); }

    Transform* Parent() const { return _parent; }
    // Re-parents; keepWorld keeps the world pose, otherwise the local values stay.
    // Null makes it a root. A parent inside this object's own subtree is refused.
    void SetParent(Transform* parent, bool keepWorld = true);
    int ChildCount() const { return static_cast<int>(_children.size()); }
    Transform* GetChild(int index) const;
    // Finds a descendant by a slash-separated path of names ("Body/Wheel").
    Transform* Find(std::string_view path) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    bool IsChildOf(const Transform& other) const;
    Transform* Root();

private:
    friend class GameObject;
    friend class Scene;
    void DetachFromParent();
    // Adds to the watchers here, and to the watchers below every transform up the chain.
    void CountWatchers(int delta);

    // World pose; the sine and cosine of its rotation are worked out only when asked for
    // (TurnedPose): most poses read are positions and angles of bodies' leaves.
    struct World {
        Vec3 position;
        float rotation = 0;
        Vec3 scale = Vec3::One();
        float cos = 1, sin = 0;
    };
    const World& WorldPose() const;
    const World& TurnedPose() const;
    // Counts the change for the scene and marks the world poses stale.
    void LocalChanged();
    // Marks this transform and everything below it for recomputing. A marked transform's
    // subtree is marked already (a pose is computed only after its parent's), so the walk stops
    // there.
    void MarkStale();

    GameObject& _owner;
    Vec3 _localPosition;
    float _localRotation = 0;
    Vec3 _localScale = Vec3::One();
    Transform* _parent = nullptr;
    std::vector<Transform*> _children;
    mutable World _world;
    mutable bool _worldStale = true;
    mutable bool _turnStale = true;
    // Counts the times the pose went stale; read only once it is current again.
    uint64_t _version = 0;
    uint64_t _subtreeVersion = 0;
    // Watchers of this transform and of those below it.
    int _watchedBelow = 0;
};

}  // namespace lh
