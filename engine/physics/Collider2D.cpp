/*
 * Ties a collider's lifetime and transform to Box2D fixtures. Enabling lists it with the physics
 * world and attaches it, either to a Rigidbody2D's body or to a static body it owns, and disabling
 * undoes both. Geometry changes destroy and recreate the fixtures from the stored placement, while
 * layer, trigger and material changes edit them in place. SyncBeforeStep compares the transform
 * with what was built and does the least work that brings them together. A null _body means
 * nothing is attached, and most work is skipped then.
 */
#include "engine/physics/Collider2D.h"

#include <algorithm>
#include <cmath>

#include <box2d/box2d.h>

#include "engine/base/Str.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/physics/ICollisionListener2D.h"
#include "engine/physics/PhysicsDefCheck.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace lh {

namespace {

// Position and rotation of t's local frame inside owner's body frame, from local values only:
// they stay bit-identical while physics moves the owner, so a change means a real move.
bool PlaceIn(const Transform& t, const Transform& owner, Vec2& position, float& rotation) {
    if (&t == &owner) {
        position = {};
        rotation = 0;
        return true;
    }
    const Transform* parent = t.Parent();
    // Recursion climbs to the owner first, so the lines below run from the top down, with position
    // and rotation already holding the parent's frame. If the owner is never met, the outputs stay
    // untouched.
    if (!parent || !PlaceIn(*parent, owner, position, rotation)) return false;
    const Vec3 ps = parent->LossyScale();
    const Vec3 lp = t.LocalPosition();
    // The offset is stretched by the parent's scale, then turned. Under an unrotated owner with
    // scale (3, 1), a child at (2, 0) lands at (6, 0).
    position += Vec2{lp.x * ps.x, lp.y * ps.y}.Rotated(rotation);
    rotation += t.LocalRotation();
    return true;
}

bool ValidLayer(int layer) {
    return layer >= 0 && layer < kLayerCount;
}

}  // namespace

// Scales, then rotates, then shifts. With scale (2, 1), rotation 180 and position (5, 0), the
// local point (1, 0) becomes (3, 0).
Vec2 Collider2D::Placement::ToBody(Vec2 local) const {
    return position + Vec2{local.x * scale.x, local.y * scale.y}.Rotated(rotation);
}

// Signs are dropped so that mirroring keeps a radius positive: 0.5 under scale (-3, 2) gives 1.5.
float Collider2D::Placement::Radius(float local) const {
    return local * std::max(std::abs(scale.x), std::abs(scale.y));
}

void Collider2D::OnEnable() {
    // Attach needs _world, both to create a body and to report refused numbers, so it is set
    // first.
    _world = &scene().System<PhysicsWorld>();
    _world->_colliders.push_back(this);
    _listed = true;
    transform().Watch();
    Attach();
}

void Collider2D::OnDisable() {
    Detach();
    std::erase(_world->_colliders, this);
    _listed = false;
    transform().Unwatch();
}

// The search starts at this object, so its own body wins over one higher up. A Rigidbody2D that
// has no Box2D body is passed over.
Rigidbody2D* Collider2D::FindOwner() const {
    for (const Transform* t = &transform(); t; t = t->Parent())
        if (Rigidbody2D* rb = t->gameObject().GetComponent<Rigidbody2D>(); rb && rb->_body) return rb;
    return nullptr;
}

bool Collider2D::WantsAttachment() const {
    return _listed && IsAlive() && Enabled() && gameObject().ActiveInHierarchy();
}

void Collider2D::Attach() {
    _layer = gameObject().Layer();
    if (!ValidLayer(_layer)) {
        Log::Error(Cat("Collider on '", gameObject().Name(), "': layer ", _layer, " is outside 0..",
                       kLayerCount - 1, "; using 0"));
        _layer = 0;
    }
    // Remembered so that SyncBeforeStep can notice a new parent.
    _builtParent = transform().Parent();
    _rigidbody = FindOwner();
    if (_rigidbody) {
        _body = _rigidbody->_body;
        _ownsBody = false;
    } else {
        b2BodyDef bd;
        bd.type = b2_staticBody;
        // The pose the static body is built with is kept, so later syncs move the body only when
        // the pose differs.
        _synced = BodyPose::Of(transform());
        bd.position.Set(_synced.position.x, _synced.position.y);
        bd.angle = DegToRad(_synced.rotation);
        if (std::string why = PhysicsDefCheck::Body(bd); !why.empty()) {
            _world->Refuse("Collider", gameObject(), "is not built", why);
            _rigidbody = nullptr;
            // _body stays null here, so Detach, RebuildShapes and SyncBeforeStep return at once
            // for this collider.
            return;
        }
        _body = _world->CreateBody(bd);
        _ownsBody = true;
    }
    // The placement depends on _rigidbody, so the owner has to be settled before this, and
    // BuildShapes then reads the result.
    ComputePlacement(_placement);
    BuildShapes();
    if (_rigidbody) {
        // The collider joins the body's list before ApplyMass so that its density is there to be
        // counted.
        _rigidbody->_colliders.push_back(this);
        _rigidbody->ApplyMass();
    }
}

void Collider2D::Detach() {
    if (!_body) return;
    // Fixtures go before the body: Box2D frees a body's fixtures with it, which would leave
    // dangling pointers in _fixtures.
    DestroyFixtures();
    if (_ownsBody) {
        _world->DestroyBody(_body);
    } else if (_rigidbody) {
        // Removed from the list first, so the mass is worked out without this collider.
        std::erase(_rigidbody->_colliders, this);
        _rigidbody->ApplyMass();
    }
    _body = nullptr;
    _rigidbody = nullptr;
    _ownsBody = false;
}

void Collider2D::Reattach() {
    Detach();
    Attach();
}

void Collider2D::DestroyFixtures() {
    for (b2Fixture* f : _fixtures) _body->DestroyFixture(f);
    _fixtures.clear();
}

void Collider2D::AddFixture(const b2Shape& shape) {
    // The check takes the body's position because the world limit applies to the shape where the
    // body stands, not just to its local coordinates.
    if (std::string why = PhysicsDefCheck::Shape(shape, {_body->GetPosition().x, _body->GetPosition().y});
        !why.empty()) {
        _world->Refuse("Collider", gameObject(), "has a shape that is not built", why);
        return;
    }
    b2FixtureDef fd;
    // Box2D clones the shape, so the caller's local variable may go out of scope afterwards.
    fd.shape = &shape;
    fd.friction = _def.material.friction;
    fd.restitution = _def.material.bounciness;
    // Box2D's own mass sums assert on shapes far from their body's origin (their inertia about
    // the centre rounds to 0 or less): the body's mass comes from the colliders' densities in
    // Rigidbody2D::ApplyMass instead.
    fd.density = 0;
    fd.isSensor = _def.isTrigger;
    // Lets SetMaterial tell this collider's contacts from those of others on the same body.
    fd.userData.pointer = reinterpret_cast<uintptr_t>(this);
    _fixtures.push_back(_body->CreateFixture(&fd));
}

void Collider2D::RebuildShapes() {
    // Without a body the setters have only stored their value; the next Attach builds with it.
    if (!_body) return;
    DestroyFixtures();
    BuildShapes();
    if (_rigidbody) _rigidbody->ApplyMass();
}

void Collider2D::BuildShapes() {
    if (std::string why = PhysicsDefCheck::Scale(_placement.scale); !why.empty()) {
        _world->Refuse("Collider", gameObject(), "has no shapes", why);
        return;
    }
    CreateShapes(_placement);
}

bool Collider2D::HasShapes() const {
    return !_fixtures.empty();
}

bool Collider2D::ComputePlacement(Placement& out) const {
    const Transform& t = gameObject().transform();
    // With a static body of its own the collider is its own owner, so position and rotation are
    // zero and only the scale can change.
    const Transform& owner = _rigidbody ? _rigidbody->gameObject().transform() : t;
    if (!PlaceIn(t, owner, out.position, out.rotation)) return false;
    const Vec3 s = t.LossyScale();
    out.scale = {s.x, s.y};
    return true;
}

void Collider2D::SyncBeforeStep() {
    if (!_body) return;
    const Transform& t = gameObject().transform();
    const uint64_t version = t.Version();
    const bool moved = version != _syncedVersion || t.Parent() != _builtParent;
    _syncedVersion = version;
    if (moved) {
        Placement now;
        // The direct parent is compared by pointer. A change higher up shows when ComputePlacement
        // no longer finds the owner above this object. Either way the owner must be searched for
        // again.
        if (t.Parent() != _builtParent || !ComputePlacement(now)) {
            Reattach();
            return;
        }
        // When the body's object moves and carries the collider along, the placement stays equal
        // and the fixtures are kept.
        if (!(now == _placement)) {
            _placement = now;
            RebuildShapes();
        }
    }
    // An invalid layer counts as 0, as in Attach, but is not logged again here.
    const int layer = ValidLayer(gameObject().Layer()) ? gameObject().Layer() : 0;
    if (layer != _layer) {
        _layer = layer;
        // Makes Box2D judge the existing pairs again under the new layer.
        for (b2Fixture* f : _fixtures) f->Refilter();
    }
    if (_ownsBody && moved) {
        BodyPose pose = BodyPose::Of(t);
        if (!(pose == _synced)) {
            // Stored before the check, so a refused pose is reported once and not again until the
            // pose changes.
            _synced = pose;
            if (std::string why = PhysicsDefCheck::Pose(pose.position, pose.rotation); !why.empty()) {
                _world->Refuse("Collider", gameObject(), "stays where it was", why);
                return;
            }
            _body->SetTransform({pose.position.x, pose.position.y}, DegToRad(pose.rotation));
        }
    }
}

const std::vector<Collider2D::Listener>& Collider2D::Listeners() {
    // The body is on this object or above it: both are in the hierarchy the watch follows.
    const Rigidbody2D* rb = attachedRigidbody();
    if (!_listenersWatch.Changed(transform()) && rb == _listenersBody) return _listeners;
    _listenersBody = rb;
    _listeners.clear();
    // A destroyed component is left out: it is freed at the end of the frame, and the list may
    // be kept longer than that (freeing it moves no count the watch follows).
    auto collect = [this](const GameObject& go) {
        for (const auto& comp : go.Components())
            if (comp->IsAlive())
                if (auto* l = CachedCast<ICollisionListener2D>(comp.get())) _listeners.push_back({comp.get(), l});
    };
    collect(gameObject());
    // A body on this same object is skipped, or its listeners would be told twice.
    if (rb && &rb->gameObject() != &gameObject()) collect(rb->gameObject());
    return _listeners;
}

void Collider2D::SetTrigger(bool trigger) {
    _def.isTrigger = trigger;
    for (b2Fixture* f : _fixtures) f->SetSensor(trigger);
    if (_rigidbody) _rigidbody->ApplyMass();
}

void Collider2D::SetOffset(Vec2 offset) {
    _def.offset = offset;
    RebuildShapes();
}

void Collider2D::SetMaterial(const PhysicsMaterial2D& material) {
    _def.material = material;
    if (!_body) return;
    for (b2Fixture* f : _fixtures) {
        f->SetFriction(material.friction);
        f->SetRestitution(material.bounciness);
    }
    // Contacts keep the mixed values from their creation.
    for (b2ContactEdge* e = _body->GetContactList(); e; e = e->next) {
        b2Contact* c = e->contact;
        if (c->GetFixtureA()->GetUserData().pointer == reinterpret_cast<uintptr_t>(this) ||
            c->GetFixtureB()->GetUserData().pointer == reinterpret_cast<uintptr_t>(this)) {
            c->ResetFriction();
            c->ResetRestitution();
        }
    }
}

void Collider2D::SetDensity(float density) {
    _def.density = density;
    if (_rigidbody) _rigidbody->ApplyMass();
}

}  // namespace lh
