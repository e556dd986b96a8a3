#pragma once
// A wheel joint between this object's Rigidbody2D (the chassis) and a connected body (the
// wheel): the wheel slides on a spring along the axis and turns freely or by the motor.
// A positive motor speed turns the wheel counter-clockwise, so a car rolls towards -x.
// The joint exists while both bodies exist.
#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class b2WheelJoint;

namespace lh {

class PhysicsWorld;
class Rigidbody2D;

// Spring of the suspension.
struct JointSuspension2D {
    float frequency = 8;
    float dampingRatio = 0.7f;
};

// Plain settings of a WheelJoint2D (what prefab readers fill).
struct WheelJoint2DDef {
    Rigidbody2D* connectedBody = nullptr;
    // Local point on this body, and on the connected body (both scaled with their objects).
    Vec2 anchor;
    Vec2 connectedAnchor;
    // Suspension direction in this body's local space.
    Vec2 axis{0, 1};
    bool useMotor = false;
    // Degrees per second.
    float motorSpeed = 0;
    float maxMotorTorque = 1.2f;
    JointSuspension2D suspension;
    bool enableCollision = false;
};

class WheelJoint2D : public Component {
public:
    explicit WheelJoint2D(const WheelJoint2DDef& def = {});

    Rigidbody2D* ConnectedBody() const { return _connected.Get(); }
    void SetConnectedBody(Rigidbody2D* body);
    // The stored handle itself, for prefab readers whose references resolve before OnEnable.
    Ref<Rigidbody2D>& ConnectedBodySlot() { return _connected; }
    Vec2 Anchor() const { return _def.anchor; }
    void SetAnchor(Vec2 anchor);
    Vec2 ConnectedAnchor() const { return _def.connectedAnchor; }
    void SetConnectedAnchor(Vec2 anchor);
    Vec2 Axis() const { return _def.axis; }
    void SetAxis(Vec2 axis);
    bool UseMotor() const { return _def.useMotor; }
    void SetUseMotor(bool use);
    float MotorSpeed() const { return _def.motorSpeed; }
    void SetMotorSpeed(float degreesPerSecond);
    float MaxMotorTorque() const { return _def.maxMotorTorque; }
    void SetMaxMotorTorque(float torque);
    const JointSuspension2D& Suspension() const { return _def.suspension; }
    // Also re-reads the bodies' masses into the spring.
    void SetSuspension(const JointSuspension2D& suspension);

    // Turning speed of the wheel relative to the chassis, degrees per second.
    float JointSpeed() const;
    // Travel of the wheel along the axis from the anchor.
    float JointTranslation() const;
    // True while the Box2D joint exists.
    bool IsConnected() const { return _joint != nullptr; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;

    void TryCreate();
    void DestroyJoint();
    void Recreate();

    WheelJoint2DDef _def;
    Ref<Rigidbody2D> _connected;
    PhysicsWorld* _world = nullptr;
    b2WheelJoint* _joint = nullptr;
    // The last try was refused by the definition checks (logged once).
    bool _refused = false;
};

}  // namespace lh
