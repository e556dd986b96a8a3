#pragma once
// The scene's Box2D world: steps it after the components' FixedUpdate, filters contacts by the
// layer matrix and answers queries. Before a step, bodies whose transform was moved are
// teleported there; after it, moving bodies write their pose back. Box2D's callbacks only
// record: contact reports reach listener components after the step, so nothing of the game
// ever runs while the world is locked.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/SceneSystem.h"
#include "engine/physics/PhysicsTypes.h"

class b2Body;
class b2Joint;
class b2World;
struct b2BodyDef;
struct b2JointDef;

namespace lh {

class Collider2D;
class OverlapSnapshot;
class GameObject;
class Rigidbody2D;
class Scene;
class WheelJoint2D;

class PhysicsWorld : public SceneSystem {
public:
    static constexpr int kVelocityIterations = 8;
    static constexpr int kPositionIterations = 3;

    explicit PhysicsWorld(Scene& scene);
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // One Box2D step: teleports moved transforms, steps, writes poses back, reports contacts.
    void FixedStep(float dt) override;

    Vec2 Gravity() const;
    void SetGravity(Vec2 gravity);

    // Whether colliders on layers a and b collide (symmetric, all pairs on by default).
    void SetLayerCollision(int a, int b, bool collide);
    bool GetLayerCollision(int a, int b) const;

    // Every collider (triggers included) overlapping the circle; fills out, returns the count.
    int OverlapCircle(Vec2 center, float radius, std::vector<Collider2D*>& out,
                      uint32_t layerMask = kAllLayers) const;
    // Gathers with one query the shapes of every collider that may overlap a circle lying in
    // the box from lo to hi, for many circle tests after it (see OverlapSnapshot).
    void Snapshot(Vec2 lo, Vec2 hi, OverlapSnapshot& out, uint32_t layerMask = kAllLayers) const;
    // Colliders met by a circle swept along direction for distance, nearest first (distances
    // beyond 10 km are cut, here and in Raycast).
    int CircleCast(Vec2 origin, float radius, Vec2 direction, float distance, std::vector<CastHit2D>& out,
                   uint32_t layerMask = kAllLayers) const;
    // The first collider met by the ray; false when nothing is hit.
    bool Raycast(Vec2 origin, Vec2 direction, float distance, RaycastHit2D& out,
                 uint32_t layerMask = kAllLayers) const;
    // The colliders touching any collider of the body; fills out, returns the count.
    int GetContacts(const Rigidbody2D* body, std::vector<Collider2D*>& out) const;
    // Whether GetContacts would find any: stops at the first touching contact.
    bool HasContacts(const Rigidbody2D* body) const;
    // True while the two colliders touch (or overlap, for a trigger).
    bool IsTouching(const Collider2D* a, const Collider2D* b) const;

    // Moves bodies to transforms changed since the last step (queries right after a move).
    void SyncTransforms();

    // The enabled bodies (those in the simulation or taken out of it with SetSimulated), in
    // the order they were enabled.
    const std::vector<Rigidbody2D*>& Bodies() const { return _rigidbodies; }

    // Wall seconds spent inside Box2D's own step since the world was made (what the frame costs
    // beyond the simulation itself is measured against it).
    double StepSeconds() const { return _stepSeconds; }

    // How many body, shape and joint definitions were refused by PhysicsDefCheck (each logged).
    int Refusals() const { return _refusals; }

private:
    friend class Collider2D;
    friend class Rigidbody2D;
    friend class WheelJoint2D;
    struct Callbacks;

    b2Body* CreateBody(const b2BodyDef& def);
    void DestroyBody(b2Body* body);
    b2Joint* CreateJoint(const b2JointDef& def);
    void DestroyJoint(b2Joint* joint);
    // Logs "<what> on '<object>' <outcome>: <why>" as an error and counts it.
    void Refuse(std::string_view what, const GameObject& object, std::string_view outcome,
                std::string_view why);
    bool Collides(int layerA, int layerB) const { return (_layerMasks[layerA] >> layerB) & 1u; }
    void RefilterAll();
    // Writes moved bodies' poses to their transforms; false when a body below a moved object
    // now disagrees with its transform (the next step teleports it).
    bool WritePoses();
    // Sorts the bodies into the write order below.
    void CollectWriteOrder();
    void Dispatch();

    Scene& _scene;
    // The scene's transform change count when bodies and transforms last agreed.
    uint64_t _syncedChanges = ~uint64_t{0};
    // A MovePosition or MoveRotation waits for the next step.
    bool _movesPending = false;
    std::unique_ptr<b2World> _world;
    std::unique_ptr<Callbacks> _callbacks;
    uint32_t _layerMasks[kLayerCount];
    // Live components, in the order they were enabled.
    std::vector<Rigidbody2D*> _rigidbodies;
    std::vector<Collider2D*> _colliders;
    std::vector<WheelJoint2D*> _joints;
    // Bodies with a MovePosition or MoveRotation in the step being taken.
    std::vector<Rigidbody2D*> _movers;
    // The order poses are written in after a step: bodies of top-level objects, then bodies
    // below other objects, parents first (the pair's int is a body's depth while sorting, then
    // whether the step moved it); static bodies below others are only compared. Collected
    // again when a body comes, goes or changes type, or when anything is re-parented.
    std::vector<Rigidbody2D*> _topBodies;
    std::vector<std::pair<int, Rigidbody2D*>> _nested;
    std::vector<Rigidbody2D*> _nestedStatic;
    bool _writeOrderStale = true;
    uint64_t _writeOrderStructure = 0;
    int _refusals = 0;
    double _stepSeconds = 0;
};

}  // namespace lh
