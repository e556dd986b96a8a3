#pragma once
// Base of the 2D colliders. While enabled in an active object its shapes are fixtures of the
// nearest Rigidbody2D on the object or above it (placed by the collider's pose relative to
// that body); with no body above, it gets a static body of its own. Shapes use the
// transform's lossy scale.
#include <cstdint>
#include <vector>

#include "engine/core/AncestryWatch.h"
#include "engine/core/Component.h"
#include "engine/physics/BodyPose.h"
#include "engine/physics/PhysicsMaterial2D.h"

class b2Body;
class b2Fixture;
class b2Shape;

namespace lh {

class ICollisionListener2D;
class PhysicsWorld;
class Rigidbody2D;
class Transform;

// Settings every collider has.
struct Collider2DDef {
    bool isTrigger = false;
    // Shape centre in the object's local space.
    Vec2 offset;
    PhysicsMaterial2D material;
    // Spreads the body's mass among its colliders; 0 leaves this collider out of it.
    float density = 1;
};

class Collider2D : public Component {
public:
    bool IsTrigger() const { return _def.isTrigger; }
    void SetTrigger(bool trigger);
    Vec2 Offset() const { return _def.offset; }
    void SetOffset(Vec2 offset);
    const PhysicsMaterial2D& Material() const { return _def.material; }
    void SetMaterial(const PhysicsMaterial2D& material);
    float Density() const { return _def.density; }
    void SetDensity(float density);
    // The body this collider belongs to; null for a collider on a static body of its own.
    Rigidbody2D* attachedRigidbody() const { return _rigidbody; }
    // Whether the collider has shapes in the world (none while disabled, or when its numbers
    // were refused).
    bool HasShapes() const;

protected:
    explicit Collider2D(const Collider2DDef& def) : _def(def) {}

    void OnEnable() override;
    void OnDisable() override;

    // The collider's local space as seen from its body: body point = position + R(rotation)(local ∘ scale).
    struct Placement {
        Vec2 position;
        float rotation = 0;
        Vec2 scale{1, 1};
        Vec2 ToBody(Vec2 local) const;
        // A radius under the larger scale axis.
        float Radius(float local) const;
        bool operator==(const Placement&) const = default;
    };
    // Adds the subclass's shapes through AddFixture.
    virtual void CreateShapes(const Placement& placement) = 0;
    // One fixture for a shape given in the body's frame.
    void AddFixture(const b2Shape& shape);
    // Rebuilds the fixtures after a change of geometry.
    void RebuildShapes();

private:
    friend class PhysicsWorld;
    friend class Rigidbody2D;

    // Nearest enabled body on this object or above.
    Rigidbody2D* FindOwner() const;
    // Enabled in an active object, i.e. it should have fixtures.
    bool WantsAttachment() const;
    // Builds the fixtures on the owner's body (or a static body of its own) and back.
    void Attach();
    void Detach();
    void Reattach();
    void DestroyFixtures();
    // CreateShapes, unless the object's scale is refused.
    void BuildShapes();
    // Where the collider sits in the owner's frame; false when the owner is no longer above it.
    bool ComputePlacement(Placement& out) const;
    // Catches re-parenting, scale, relative moves and layer changes; teleports an own body.
    void SyncBeforeStep();
    // The components to tell about a contact, each with its listener side: the listeners on this
    // object and, for a compound child, on its body's object. Collected again only when the
    // scene's components or this collider's body changed.
    struct Listener {
        Component* component;
        ICollisionListener2D* listener;
    };
    const std::vector<Listener>& Listeners();

    Collider2DDef _def;
    PhysicsWorld* _world = nullptr;
    b2Body* _body = nullptr;
    Rigidbody2D* _rigidbody = nullptr;
    bool _ownsBody = false;
    bool _listed = false;
    std::vector<b2Fixture*> _fixtures;
    Placement _placement;
    Transform* _builtParent = nullptr;
    int _layer = 0;
    BodyPose _synced;
    // The transform's version when it was last compared with the shapes and the body.
    uint64_t _syncedVersion = ~uint64_t{0};
    std::vector<Listener> _listeners;
    AncestryWatch _listenersWatch;
    const Rigidbody2D* _listenersBody = nullptr;
};

}  // namespace lh
