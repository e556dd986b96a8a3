#pragma once
// A Box2D body for its GameObject. The colliders of the object and of children without a body
// of their own are its fixtures. The body exists while the component is enabled in an active
// object; values set before that are kept in its definition and applied on creation.
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/physics/BodyPose.h"
#include "engine/physics/PhysicsTypes.h"

class b2Body;

namespace lh {

class Collider2D;
class PhysicsWorld;

// Plain settings of a Rigidbody2D (what prefab readers fill).
struct Rigidbody2DDef {
    RigidbodyType2D bodyType = RigidbodyType2D::Dynamic;
    // Explicit mass in kg; collider densities only spread it (centre and inertia).
    float mass = 1;
    // Local centre of mass; unset means the colliders' centroid.
    std::optional<Vec2> centerOfMass;
    float gravityScale = 1;
    float linearDrag = 0;
    float angularDrag = 0.05f;
    bool freezeRotation = false;
    // False takes the body out of the simulation (no contacts, no queries).
    bool simulated = true;
    bool allowSleep = true;
    // Continuous collision against other moving bodies (Box2D's bullet).
    bool continuous = false;
    Vec2 velocity;
    // Degrees per second, counter-clockwise.
    float angularVelocity = 0;
};

class Rigidbody2D : public Component {
public:
    explicit Rigidbody2D(const Rigidbody2DDef& def = {}) : _def(def) {}

    RigidbodyType2D BodyType() const { return _def.bodyType; }
    // Switching through Static stops the body; mass and centre are re-applied.
    void SetBodyType(RigidbodyType2D type);
    float Mass() const;
    void SetMass(float mass);
    // Local centre of mass.
    Vec2 CenterOfMass() const;
    void SetCenterOfMass(Vec2 local);
    // Back to the colliders' centroid.
    void ResetCenterOfMass();
    Vec2 WorldCenterOfMass() const;
    float GravityScale() const { return _def.gravityScale; }
    void SetGravityScale(float scale);
    float LinearDrag() const { return _def.linearDrag; }
    void SetLinearDrag(float drag);
    float AngularDrag() const { return _def.angularDrag; }
    void SetAngularDrag(float drag);
    bool FreezeRotation() const { return _def.freezeRotation; }
    void SetFreezeRotation(bool freeze);
    bool Simulated() const { return _def.simulated; }
    void SetSimulated(bool simulated);
    bool Continuous() const { return _def.continuous; }
    void SetContinuous(bool continuous);

    // Body pose (world position, rotation in degrees).
    Vec2 Position() const;
    float Rotation() const;
    Vec2 Velocity() const;
    void SetVelocity(Vec2 velocity);
    // Degrees per second.
    float AngularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);

    // At the centre of mass.
    void AddForce(Vec2 force, ForceMode mode = ForceMode::Force);
    // At a world point (adds torque).
    void AddForceAtPosition(Vec2 force, Vec2 position, ForceMode mode = ForceMode::Force);
    // N·m, or N·m·s as an impulse.
    void AddTorque(float torque, ForceMode mode = ForceMode::Force);
    // Moves through the next step by velocity (so it pushes what it meets), then the old velocity
    // returns. A static body is simply placed there.
    void MovePosition(Vec2 position);
    // Degrees, the same way.
    void MoveRotation(float degrees);

    void Sleep();
    void WakeUp();
    bool IsAwake() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Collider2D;
    friend class PhysicsWorld;
    friend class WheelJoint2D;

    void CreateBody();
    void DestroyBody();
    // Explicit mass and centre over the fixtures' shape (Box2D resets them on many changes).
    void ApplyMass();
    // Teleports the body when its transform was moved since the last sync.
    void SyncFromTransform();
    // Turns a queued MovePosition/MoveRotation into velocities for one step, and back.
    void BeginMove(float dt);
    void EndMove();
    // Writes the body's pose into the transform when the step moved it; true when it did.
    bool WriteTransform();

    // What every step reads of every body comes first, side by side: the body, its pose when
    // last written, and the type (the first field of the definition).
    b2Body* _body = nullptr;
    Vec2 _bodyPosition;
    float _bodyAngle = 0;
    Rigidbody2DDef _def;
    PhysicsWorld* _world = nullptr;
    std::vector<Collider2D*> _colliders;
    // The transform pose the body and transform last agreed on, and the body pose then.
    BodyPose _synced;
    // The transform's version when it was last compared with the body.
    uint64_t _syncedVersion = ~uint64_t{0};
    std::optional<Vec2> _movePosition;
    std::optional<float> _moveRotation;
    Vec2 _velocityBeforeMove;
    float _angularVelocityBeforeMove = 0;
};

}  // namespace lh
