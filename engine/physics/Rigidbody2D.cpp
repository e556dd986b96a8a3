/*
 * Ties a scene object to a Box2D body. The settings live in _def, which serves while there is no
 * body and from which enabling builds one; setters store there first and then forward to the body
 * if it exists. Disabling saves the velocities back and hands the colliders on. Pose data flows
 * both ways: SyncFromTransform pushes outside changes into the body and WriteTransform copies the
 * body's motion out, each recording what it handled so that it does not come back as news. Angles
 * are degrees at the interface and radians inside Box2D.
 */
#include "engine/physics/Rigidbody2D.h"

#include <algorithm>

#include <box2d/box2d.h>

#include "engine/base/Str.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsDefCheck.h"
#include "engine/physics/PhysicsWorld.h"

namespace lh {

namespace {

b2BodyType ToB2(RigidbodyType2D type) {
    switch (type) {
        case RigidbodyType2D::Dynamic:
            return b2_dynamicBody;
        case RigidbodyType2D::Kinematic:
            return b2_kinematicBody;
        case RigidbodyType2D::Static:
            return b2_staticBody;
    }
    return b2_staticBody;
}

b2Vec2 ToB2(Vec2 v) {
    return {v.x, v.y};
}
Vec2 FromB2(const b2Vec2& v) {
    return {v.x, v.y};
}

}  // namespace

void Rigidbody2D::OnEnable() {
    _world = &scene().System<PhysicsWorld>();
    CreateBody();
    // A refused definition leaves _body null; nothing is registered then, and OnDisable tests the
    // same pointer, so it has nothing to undo.
    if (!_body) return;
    _world->_rigidbodies.push_back(this);
    _world->_writeOrderStale = true;
    transform().Watch();
    // A move requested before the world was known could only be stored, so the world is told of it
    // here.
    if (_movePosition || _moveRotation) _world->_movesPending = true;
    // Colliders that were enabled first sit on their own static bodies (or an outer body): take them over.
    for (Collider2D* c : gameObject().GetComponentsInChildren<Collider2D>())
        if (c->_body && c->FindOwner() == this) c->Reattach();
    // Comes after the colliders are taken over, because the mass distribution is read from the
    // body's fixtures.
    ApplyMass();
}

void Rigidbody2D::OnDisable() {
    if (!_body) return;
    // Read while the body still exists: CreateBody starts from _def, so enabling again resumes at
    // these velocities.
    _def.velocity = Velocity();
    _def.angularVelocity = AngularVelocity();
    // A copy, so the loop holds even if Detach changes _colliders, and the same colliders can be
    // attached again once the body is gone.
    std::vector<Collider2D*> colliders = _colliders;
    for (Collider2D* c : colliders) c->Detach();
    DestroyBody();
    std::erase(_world->_rigidbodies, this);
    _world->_writeOrderStale = true;
    transform().Unwatch();
    _movePosition.reset();
    _moveRotation.reset();
    // Colliders staying enabled fall back to an outer body or a static body of their own.
    for (Collider2D* c : colliders)
        if (c->WantsAttachment()) c->Attach();
}

void Rigidbody2D::CreateBody() {
    b2BodyDef bd;
    bd.type = ToB2(_def.bodyType);
    // The baseline against which SyncFromTransform later recognises an outside change.
    _synced = BodyPose::Of(transform());
    bd.position = ToB2(_synced.position);
    bd.angle = DegToRad(_synced.rotation);
    bd.linearVelocity = ToB2(_def.velocity);
    bd.angularVelocity = DegToRad(_def.angularVelocity);
    bd.linearDamping = _def.linearDrag;
    bd.angularDamping = _def.angularDrag;
    bd.allowSleep = _def.allowSleep;
    bd.fixedRotation = _def.freezeRotation;
    bd.bullet = _def.continuous;
    bd.enabled = _def.simulated;
    bd.gravityScale = _def.gravityScale;
    bd.userData.pointer = reinterpret_cast<uintptr_t>(this);
    if (std::string why = PhysicsDefCheck::Body(bd); !why.empty()) {
        _world->Refuse("Rigidbody2D", gameObject(), "is not built", why);
        return;
    }
    _body = _world->CreateBody(bd);
    // Read back from the body, since WriteTransform compares exactly and must see no motion until
    // the body really moves.
    _bodyPosition = FromB2(_body->GetPosition());
    _bodyAngle = _body->GetAngle();
}

void Rigidbody2D::DestroyBody() {
    _world->DestroyBody(_body);
    _body = nullptr;
}

void Rigidbody2D::ApplyMass() {
    if (!_body || _def.bodyType != RigidbodyType2D::Dynamic) return;
    // The fixtures' own mass properties give the shape of the distribution (sensors and
    // zero-density colliders take no part); the explicit mass scales it.
    float shapeMass = 0, shapeInertia = 0;
    b2Vec2 shapeCenter(0, 0);
    for (b2Fixture* f = _body->GetFixtureList(); f; f = f->GetNext()) {
        const float density = reinterpret_cast<const Collider2D*>(f->GetUserData().pointer)->Density();
        // The negated test also skips a density that is not a number.
        if (f->IsSensor() || !(density > 0)) continue;
        b2MassData md;
        f->GetShape()->ComputeMass(&md, density);
        shapeMass += md.mass;
        shapeCenter += md.mass * md.center;
        // Box2D gives each fixture's inertia about the body origin, so the values can be summed
        // directly.
        shapeInertia += md.I;
    }
    b2MassData out;
    out.mass = _def.mass;
    float centralInertia = 0;
    if (shapeMass > 0) {
        shapeCenter *= 1.0f / shapeMass;
        // The parallel axis theorem moves the inertia to the centre, then the mass ratio scales
        // it. Two fixtures of mass 1 at x = 0 and x = 2 with inertias 0.5 and 4.5 have their
        // centre at 1 and a central inertia of 5 - 2 * 1 = 3; an explicit mass of 4 makes it 6,
        // and out.I becomes 6 + 4 * 1 = 10.
        centralInertia =
            (shapeInertia - shapeMass * b2Dot(shapeCenter, shapeCenter)) * (_def.mass / shapeMass);
    }
    out.center = _def.centerOfMass ? ToB2(*_def.centerOfMass) : shapeCenter;
    // Box2D wants the inertia about the body origin and checks that the central part stays positive.
    const float offset = out.mass * b2Dot(out.center, out.center);
    out.I = centralInertia > 0 ? centralInertia + offset : 0;
    // A small central part can be lost in rounding when the offset is large: 0.001 added to
    // 1000000 leaves the float unchanged. Zero inertia is accepted by Box2D and means that torques
    // do not turn the body.
    if (out.I - offset <= 0) out.I = 0;
    _body->SetMassData(&out);
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    if (type == _def.bodyType) return;
    _def.bodyType = type;
    if (!_body) return;
    // Box2D recomputes mass from fixture densities on a type change, so ApplyMass has to follow to
    // restore the explicit mass.
    _body->SetType(ToB2(type));
    _world->_writeOrderStale = true;
    ApplyMass();
}

// Box2D has no mass for static and kinematic bodies, so the stored setting is reported for them.
float Rigidbody2D::Mass() const {
    return _body && _def.bodyType == RigidbodyType2D::Dynamic ? _body->GetMass() : _def.mass;
}

void Rigidbody2D::SetMass(float mass) {
    // Written as a negation so that a value that is not a number is refused too.
    if (!(mass > 0)) {
        Log::Error(Cat("Rigidbody2D on '", gameObject().Name(), "': mass must be positive, got ", mass));
        return;
    }
    _def.mass = mass;
    ApplyMass();
}

Vec2 Rigidbody2D::CenterOfMass() const {
    if (_body && _def.bodyType == RigidbodyType2D::Dynamic) return FromB2(_body->GetLocalCenter());
    return _def.centerOfMass.value_or(Vec2{});
}

void Rigidbody2D::SetCenterOfMass(Vec2 local) {
    _def.centerOfMass = local;
    ApplyMass();
}

void Rigidbody2D::ResetCenterOfMass() {
    _def.centerOfMass.reset();
    ApplyMass();
}

Vec2 Rigidbody2D::WorldCenterOfMass() const {
    if (_body) return FromB2(_body->GetWorldCenter());
    BodyPose p = BodyPose::Of(transform());
    return p.position + CenterOfMass().Rotated(p.rotation);
}

void Rigidbody2D::SetGravityScale(float scale) {
    _def.gravityScale = scale;
    if (_body) _body->SetGravityScale(scale);
}

void Rigidbody2D::SetLinearDrag(float drag) {
    _def.linearDrag = drag;
    if (_body) _body->SetLinearDamping(drag);
}

void Rigidbody2D::SetAngularDrag(float drag) {
    _def.angularDrag = drag;
    if (_body) _body->SetAngularDamping(drag);
}

void Rigidbody2D::SetContinuous(bool continuous) {
    _def.continuous = continuous;
    if (_body) _body->SetBullet(continuous);
}

void Rigidbody2D::SetFreezeRotation(bool freeze) {
    _def.freezeRotation = freeze;
    if (!_body) return;
    // This also resets the mass data in Box2D and stops the spin, hence the ApplyMass afterwards.
    _body->SetFixedRotation(freeze);
    ApplyMass();
}

// Unlike disabling the component, this keeps the body and its fixtures; Box2D just leaves them out
// of the simulation.
void Rigidbody2D::SetSimulated(bool simulated) {
    _def.simulated = simulated;
    if (_body) _body->SetEnabled(simulated);
}

Vec2 Rigidbody2D::Position() const {
    return _body ? FromB2(_body->GetPosition()) : BodyPose::Of(transform()).position;
}

float Rigidbody2D::Rotation() const {
    return _body ? RadToDeg(_body->GetAngle()) : BodyPose::Of(transform()).rotation;
}

Vec2 Rigidbody2D::Velocity() const {
    return _body ? FromB2(_body->GetLinearVelocity()) : _def.velocity;
}

void Rigidbody2D::SetVelocity(Vec2 velocity) {
    _def.velocity = velocity;
    if (_body) _body->SetLinearVelocity(ToB2(velocity));
}

float Rigidbody2D::AngularVelocity() const {
    return _body ? RadToDeg(_body->GetAngularVelocity()) : _def.angularVelocity;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    _def.angularVelocity = degreesPerSecond;
    if (_body) _body->SetAngularVelocity(DegToRad(degreesPerSecond));
}

// Without a body the force is dropped, not queued. The true argument wakes a sleeping body, which
// would otherwise ignore it.
void Rigidbody2D::AddForce(Vec2 force, ForceMode mode) {
    if (!_body) return;
    if (mode == ForceMode::Impulse)
        _body->ApplyLinearImpulseToCenter(ToB2(force), true);
    else
        _body->ApplyForceToCenter(ToB2(force), true);
}

void Rigidbody2D::AddForceAtPosition(Vec2 force, Vec2 position, ForceMode mode) {
    if (!_body) return;
    if (mode == ForceMode::Impulse)
        _body->ApplyLinearImpulse(ToB2(force), ToB2(position), true);
    else
        _body->ApplyForce(ToB2(force), ToB2(position), true);
}

void Rigidbody2D::AddTorque(float torque, ForceMode mode) {
    if (!_body) return;
    if (mode == ForceMode::Impulse)
        _body->ApplyAngularImpulse(torque, true);
    else
        _body->ApplyTorque(torque, true);
}

// A static body is placed at once through its transform. For the others the target waits for
// BeginMove, and a later request replaces an earlier one.
void Rigidbody2D::MovePosition(Vec2 position) {
    if (_def.bodyType == RigidbodyType2D::Static) {
        transform().SetPosition({position, transform().Position().z});
        return;
    }
    _movePosition = position;
    if (_world) _world->_movesPending = true;
}

void Rigidbody2D::MoveRotation(float degrees) {
    if (_def.bodyType == RigidbodyType2D::Static) {
        transform().SetRotation(degrees);
        return;
    }
    _moveRotation = degrees;
    if (_world) _world->_movesPending = true;
}

void Rigidbody2D::Sleep() {
    if (_body) _body->SetAwake(false);
}

void Rigidbody2D::WakeUp() {
    if (_body) _body->SetAwake(true);
}

bool Rigidbody2D::IsAwake() const {
    return _body && _body->IsAwake();
}

// Needs a body. The version test is the cheap way out; the pose comparison then filters out
// transform changes that leave the pose as it was.
void Rigidbody2D::SyncFromTransform() {
    const Transform& t = gameObject().transform();
    const uint64_t version = t.Version();
    if (version == _syncedVersion) return;
    _syncedVersion = version;
    BodyPose now = BodyPose::Of(t);
    if (now == _synced) return;
    // Recorded before the check, so a refused pose is reported once and not on every call.
    _synced = now;
    if (std::string why = PhysicsDefCheck::Pose(now.position, now.rotation); !why.empty()) {
        _world->Refuse("Rigidbody2D", gameObject(), "stays where it was", why);
        return;
    }
    _body->SetTransform(ToB2(now.position), DegToRad(now.rotation));
    _body->SetAwake(true);
    // Keeps WriteTransform from writing the pose just taken from the transform back to it.
    _bodyPosition = now.position;
    _bodyAngle = _body->GetAngle();
}

// Turns a requested pose into the velocity that reaches it in dt, which must not be zero: from x =
// 1 to x = 3 in 0.02 s takes 100 units per second. EndMove must follow to restore the saved
// velocities.
void Rigidbody2D::BeginMove(float dt) {
    _velocityBeforeMove = FromB2(_body->GetLinearVelocity());
    _angularVelocityBeforeMove = _body->GetAngularVelocity();
    if (_movePosition) _body->SetLinearVelocity(ToB2((*_movePosition - FromB2(_body->GetPosition())) / dt));
    // The difference is not wrapped: a body at 350 degrees sent to 10 turns back through 340
    // degrees.
    if (_moveRotation) _body->SetAngularVelocity((DegToRad(*_moveRotation) - _body->GetAngle()) / dt);
    _movePosition.reset();
    _moveRotation.reset();
}

// Both velocities are restored, even if just one was replaced, so whatever changed them since
// BeginMove is discarded.
void Rigidbody2D::EndMove() {
    _body->SetLinearVelocity(ToB2(_velocityBeforeMove));
    _body->SetAngularVelocity(_angularVelocityBeforeMove);
}

// Returns whether the transform was written; a body at rest costs only the exact comparison.
bool Rigidbody2D::WriteTransform() {
    const b2Vec2& p = _body->GetPosition();
    const float angle = _body->GetAngle();
    if (p.x == _bodyPosition.x && p.y == _bodyPosition.y && angle == _bodyAngle) return false;
    _bodyPosition = FromB2(p);
    _bodyAngle = angle;
    const float degrees = RadToDeg(angle);
    Transform& t = gameObject().transform();
    t.SetPlanarPose({p.x, p.y}, degrees);
    // Without a parent the pose written is the world pose, so SyncFromTransform will not mistake
    // it for an outside change.
    if (!t.Parent()) _synced = {_bodyPosition, degrees};
    return true;
}

}  // namespace lh
