/*
 * Builds a Box2D wheel joint from stored settings and keeps it in step with them. OnEnable
 * registers the component in the world's joint list and tries to build at once; if a body is not
 * there yet, a later TryCreate does it. Setters write to the stored settings first. The motor and
 * suspension then go to the live joint directly, while anchors, axis and connected body rebuild
 * it.
 */
#include "engine/physics/WheelJoint2D.h"

#include <algorithm>

#include <box2d/box2d.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsDefCheck.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace lh {

WheelJoint2D::WheelJoint2D(const WheelJoint2DDef& def) : _def(def), _connected(def.connectedBody) {}

void WheelJoint2D::OnEnable() {
    _world = &scene().System<PhysicsWorld>();
    _world->_joints.push_back(this);
    TryCreate();
}

void WheelJoint2D::OnDisable() {
    // Both steps need the world pointer that OnEnable stored, so the joint goes before the
    // component leaves the list.
    DestroyJoint();
    std::erase(_world->_joints, this);
}

void WheelJoint2D::TryCreate() {
    Rigidbody2D* a = GetComponent<Rigidbody2D>();
    Rigidbody2D* b = _connected.Get();
    // Harmless to call repeatedly: an existing joint, a missing body or a body joined to itself
    // ends the try without a message.
    if (_joint || !a || !b || a == b || !a->_body || !b->_body) return;
    const Vec3 sa = a->transform().LossyScale(), sb = b->transform().LossyScale();
    Vec2 axis = _def.axis.Normalized();
    // A zero axis has no direction, so the suspension falls back to straight up in local space.
    if (axis == Vec2{}) axis = {0, 1};
    b2WheelJointDef jd;
    jd.bodyA = a->_body;
    jd.bodyB = b->_body;
    // Box2D bodies carry no scale, so it is multiplied in here: an anchor x of 0.5 under a scale
    // of 2 becomes 1.
    jd.localAnchorA.Set(_def.anchor.x * sa.x, _def.anchor.y * sa.y);
    jd.localAnchorB.Set(_def.connectedAnchor.x * sb.x, _def.connectedAnchor.y * sb.y);
    jd.localAxisA.Set(axis.x, axis.y);
    jd.enableMotor = _def.useMotor;
    jd.motorSpeed = DegToRad(_def.motorSpeed);
    jd.maxMotorTorque = _def.maxMotorTorque;
    jd.collideConnected = _def.enableCollision;
    // Turns frequency and damping ratio into stiffness and damping using the masses of both
    // bodies, so bodyA and bodyB must be set before it.
    b2LinearStiffness(jd.stiffness, jd.damping, _def.suspension.frequency, _def.suspension.dampingRatio,
                      jd.bodyA, jd.bodyB);
    jd.userData.pointer = reinterpret_cast<uintptr_t>(this);
    if (std::string why = PhysicsDefCheck::WheelJoint(jd); !why.empty()) {
        // Tried again every step while refused: said once.
        if (!_refused) _world->Refuse("WheelJoint2D", gameObject(), "is not built", why);
        _refused = true;
        return;
    }
    _refused = false;
    _joint = static_cast<b2WheelJoint*>(_world->CreateJoint(jd));
}

void WheelJoint2D::DestroyJoint() {
    if (!_joint) return;
    _world->DestroyJoint(_joint);
    _joint = nullptr;
}

void WheelJoint2D::Recreate() {
    // Box2D has no setters for the anchors and axis of a wheel joint, hence the full rebuild.
    if (!_joint) return;  // not built yet: the next step builds it from the new values
    DestroyJoint();
    TryCreate();
}

void WheelJoint2D::SetConnectedBody(Rigidbody2D* body) {
    // TryCreate reads this handle, not the pointer in the definition. A null body leaves the joint
    // destroyed.
    _connected = body;
    _def.connectedBody = body;
    Recreate();
}

void WheelJoint2D::SetAnchor(Vec2 anchor) {
    _def.anchor = anchor;
    Recreate();
}

void WheelJoint2D::SetConnectedAnchor(Vec2 anchor) {
    _def.connectedAnchor = anchor;
    Recreate();
}

void WheelJoint2D::SetAxis(Vec2 axis) {
    _def.axis = axis;
    Recreate();
}

void WheelJoint2D::SetUseMotor(bool use) {
    _def.useMotor = use;
    if (_joint) _joint->EnableMotor(use);
}

void WheelJoint2D::SetMotorSpeed(float degreesPerSecond) {
    _def.motorSpeed = degreesPerSecond;
    if (_joint) _joint->SetMotorSpeed(DegToRad(degreesPerSecond));
}

void WheelJoint2D::SetMaxMotorTorque(float torque) {
    _def.maxMotorTorque = torque;
    if (_joint) _joint->SetMaxMotorTorque(torque);
}

void WheelJoint2D::SetSuspension(const JointSuspension2D& suspension) {
    _def.suspension = suspension;
    if (!_joint) return;
    float stiffness = 0, damping = 0;
    // Uses the masses of this moment; a later change of mass does not reach the spring until this
    // runs again or the joint is rebuilt.
    b2LinearStiffness(stiffness, damping, suspension.frequency, suspension.dampingRatio, _joint->GetBodyA(),
                      _joint->GetBodyB());
    _joint->SetStiffness(stiffness);
    _joint->SetDamping(damping);
}

float WheelJoint2D::JointSpeed() const {
    return _joint ? RadToDeg(_joint->GetJointAngularSpeed()) : 0;
}

float WheelJoint2D::JointTranslation() const {
    return _joint ? _joint->GetJointTranslation() : 0;
}

}  // namespace lh
