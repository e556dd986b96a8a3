/*
 * Keeps a Box2D world and the scene's transforms in agreement through each fixed step, and answers
 * spatial queries. A step flows one way: transforms into bodies, the simulation, bodies back into
 * transforms, then contact reports to listeners. Box2D's callbacks queue contact events in a list
 * shared with the dispatch stage, which folds fixture contacts into one enter and one exit per
 * collider pair. The queries read the bodies as Box2D holds them, so after moving a transform
 * SyncTransforms has to run before a query can see the move.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include "engine/base/Str.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ICollisionListener2D.h"
#include "engine/physics/OverlapSnapshot.h"
#include "engine/physics/PhysicsDefCheck.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/WheelJoint2D.h"

namespace lh {

namespace {

// Each fixture in this world must carry its Collider2D pointer in its user data: callers such as
// the filter and the queries dereference the result without a null check.
Collider2D* ColliderOf(b2Fixture* f) {
    return reinterpret_cast<Collider2D*>(f->GetUserData().pointer);
}

b2Vec2 ToB2(Vec2 v) {
    return {v.x, v.y};
}
Vec2 FromB2(const b2Vec2& v) {
    return {v.x, v.y};
}

// Layers serve both as an array index and as a shift count, and shifting a 32-bit value by 32 or
// by a negative amount is undefined, so the public layer calls test this first.
bool ValidLayer(int layer) {
    return layer >= 0 && layer < kLayerCount;
}

// Longer sweeps (an "infinite" distance) are cut here, where float fractions still resolve millimetres.
constexpr float kMaxQueryDistance = 10000;

}  // namespace

// Box2D calls these from inside Step (and from fixture/body destruction): they only record.
struct PhysicsWorld::Callbacks : b2ContactListener, b2ContactFilter, b2DestructionListener {
    // Holds everything Dispatch needs by itself, because Box2D may have destroyed the b2Contact
    // and its fixtures by the time the event is delivered.
    struct ContactEvent {
        Ref<Collider2D> a, b;
        // Identities for pairing begin with end; never dereferenced.
        const Collider2D* keyA = nullptr;
        const Collider2D* keyB = nullptr;
        bool begin = false;
        bool trigger = false;
        int pointCount = 0;
        Vec2 point, normal, velocityA, velocityB;
    };

    // Room for a busy step from the start, so contacts rarely make the lists grow mid-level.
    explicit Callbacks(PhysicsWorld& w) : world(w) {
        events.reserve(256);
        dispatching.reserve(256);
        pairs.reserve(256);
        listeners.reserve(32);
    }

    void BeginContact(b2Contact* c) override { Record(c, true); }
    void EndContact(b2Contact* c) override { Record(c, false); }

    // Replaces Box2D's default filter, so the category, mask and group bits in a fixture's filter
    // data have no effect; the layer matrix alone decides.
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        return world.Collides(ColliderOf(a)->_layer, ColliderOf(b)->_layer);
    }

    // Destroying a body makes Box2D destroy its joints too. Clearing the pointer here keeps the
    // component from using a freed joint, and FixedStep sees the null and tries to create it
    // again.
    void SayGoodbye(b2Joint* joint) override {
        reinterpret_cast<WheelJoint2D*>(joint->GetUserData().pointer)->_joint = nullptr;
    }
    void SayGoodbye(b2Fixture*) override {}

    void Record(b2Contact* c, bool begin) {
        b2Fixture* fa = c->GetFixtureA();
        b2Fixture* fb = c->GetFixtureB();
        ContactEvent e;
        e.a = ColliderOf(fa);
        e.b = ColliderOf(fb);
        e.keyA = ColliderOf(fa);
        e.keyB = ColliderOf(fb);
        e.begin = begin;
        e.trigger = fa->IsSensor() || fb->IsSensor();
        // Contact geometry is taken for solid begins alone. Ends and triggers keep a pointCount of
        // 0 and the default vectors.
        if (begin && !e.trigger) {
            b2WorldManifold wm;
            c->GetWorldManifold(&wm);
            e.pointCount = c->GetManifold()->pointCount;
            b2Vec2 p(0, 0);
            // Averages the points: contacts at (0, 0) and (1, 0) give (0.5, 0). With no points p
            // stays zero, which also avoids a division by zero. Both velocities below are sampled
            // at this one point, so they can be subtracted.
            for (int i = 0; i < e.pointCount; ++i) p += wm.points[i];
            if (e.pointCount > 0) p *= 1.0f / static_cast<float>(e.pointCount);
            e.point = FromB2(p);
            e.normal = FromB2(wm.normal);
            e.velocityA = FromB2(fa->GetBody()->GetLinearVelocityFromWorldPoint(p));
            e.velocityB = FromB2(fb->GetBody()->GetLinearVelocityFromWorldPoint(p));
        }
        // Destroying a touching body outside Step also ends up here; that event waits in the list
        // until the Dispatch of the next step.
        events.push_back(std::move(e));
    }

    PhysicsWorld& world;
    std::vector<ContactEvent> events;
    std::vector<ContactEvent> dispatching;
    // Touching fixture pairs per collider pair, sorted by the pair: a polygon cut into pieces
    // reports one enter and one exit. A flat list, so a contact allocates nothing once it has grown.
    struct PairCount {
        std::pair<const Collider2D*, const Collider2D*> key;
        int fixtures;
    };
    std::vector<PairCount> pairs;
    // Returns the match or, if there is none, the position where the key belongs. The caller must
    // therefore compare the key before using the entry, and can insert at the result without
    // breaking the sort order.
    std::vector<PairCount>::iterator FindPair(const std::pair<const Collider2D*, const Collider2D*>& key) {
        return std::lower_bound(pairs.begin(), pairs.end(), key,
                                [](const PairCount& p, const auto& k) { return p.key < k; });
    }
    std::vector<Collider2D::Listener> listeners;
};

PhysicsWorld::PhysicsWorld(Scene& scene)
    : _scene(scene),
      _world(std::make_unique<b2World>(b2Vec2(0.0f, -9.81f))),
      _callbacks(std::make_unique<Callbacks>(*this)) {
    std::fill(std::begin(_layerMasks), std::end(_layerMasks), kAllLayers);
    // Box2D keeps these as raw pointers, so the callbacks object must stay at one address while
    // the world can still call it.
    _world->SetContactListener(_callbacks.get());
    _world->SetContactFilter(_callbacks.get());
    _world->SetDestructionListener(_callbacks.get());
}

// Components free their bodies in OnDisable, before the scene drops its systems.
PhysicsWorld::~PhysicsWorld() = default;

Vec2 PhysicsWorld::Gravity() const {
    return FromB2(_world->GetGravity());
}

void PhysicsWorld::SetGravity(Vec2 gravity) {
    _world->SetGravity(ToB2(gravity));
}

void PhysicsWorld::SetLayerCollision(int a, int b, bool collide) {
    if (!ValidLayer(a) || !ValidLayer(b)) {
        Log::Error(Cat("Layer collision ", a, "/", b, " ignored: layers are 0..", kLayerCount - 1));
        return;
    }
    // Both rows change together to keep the matrix symmetric: for layers 3 and 5, row 3 changes
    // bit 5 and row 5 changes bit 3. Collides can then be asked in either order.
    if (collide) {
        _layerMasks[a] |= 1u << b;
        _layerMasks[b] |= 1u << a;
    } else {
        _layerMasks[a] &= ~(1u << b);
        _layerMasks[b] &= ~(1u << a);
    }
    // Box2D does not ask the filter again for contacts it already has unless they are flagged, so
    // without this existing pairs would keep the old answer. The new one takes effect in the next
    // step.
    RefilterAll();
}

bool PhysicsWorld::GetLayerCollision(int a, int b) const {
    if (!ValidLayer(a) || !ValidLayer(b)) {
        Log::Error(Cat("Layer collision ", a, "/", b, " asked: layers are 0..", kLayerCount - 1));
        return false;
    }
    return Collides(a, b);
}

void PhysicsWorld::RefilterAll() {
    for (b2Body* b = _world->GetBodyList(); b; b = b->GetNext())
        for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) f->Refilter();
}

b2Body* PhysicsWorld::CreateBody(const b2BodyDef& def) {
    return _world->CreateBody(&def);
}

// Takes the body's fixtures, contacts and attached joints with it, so pointers to them die here.
// Touching contacts are recorded as ends and joints go through SayGoodbye. Box2D forbids this
// while the world is locked inside Step.
void PhysicsWorld::DestroyBody(b2Body* body) {
    _world->DestroyBody(body);
}

b2Joint* PhysicsWorld::CreateJoint(const b2JointDef& def) {
    return _world->CreateJoint(&def);
}

void PhysicsWorld::DestroyJoint(b2Joint* joint) {
    _world->DestroyJoint(joint);
}

void PhysicsWorld::Refuse(std::string_view what, const GameObject& object, std::string_view outcome,
                          std::string_view why) {
    ++_refusals;
    Log::Error(Cat(what, " on '", object.Name(), "' ", outcome, ": ", why));
}

void PhysicsWorld::SyncTransforms() {
    // Nothing moved, re-parented or changed layer since the bodies last agreed with the transforms.
    if (_scene.TransformChanges() == _syncedChanges) return;
    for (Collider2D* c : _colliders) c->SyncBeforeStep();
    for (Rigidbody2D* rb : _rigidbodies) rb->SyncFromTransform();
    // Read again after the loops instead of reusing the value compared above, so changes made
    // during the sync itself count as already agreed.
    _syncedChanges = _scene.TransformChanges();
}

// The order matters: missing joints are created, changed transforms reach the bodies, pending
// moves are set up, the world steps, poses are written back, and listeners run last.
void PhysicsWorld::FixedStep(float dt) {
    for (WheelJoint2D* j : _joints)
        if (!j->_joint) j->TryCreate();
    SyncTransforms();
    // The flag spares a scan of all bodies in steps without a move request. Moves begin after the
    // sync, so they start from the teleported pose.
    if (_movesPending) {
        _movesPending = false;
        for (Rigidbody2D* rb : _rigidbodies)
            if (rb->_movePosition || rb->_moveRotation) {
                rb->BeginMove(dt);
                _movers.push_back(rb);
            }
    }
    _world->Step(dt, kVelocityIterations, kPositionIterations);
    // Box2D times its own step (to the microsecond): reading that adds no clock to the frame.
    _stepSeconds += _world->GetProfile().step * 1e-3;
    // Each body given a BeginMove gets its EndMove before poses are written, and the list is
    // emptied so that none carries over into the next step.
    for (Rigidbody2D* rb : _movers) rb->EndMove();
    _movers.clear();
    // The poses just written are what the bodies hold, unless a body below a moved one kept its place.
    if (WritePoses()) _syncedChanges = _scene.TransformChanges();
    // Runs with the world unlocked and the transforms up to date, so listeners see the poses of
    // this step and may destroy bodies.
    Dispatch();
}

void PhysicsWorld::CollectWriteOrder() {
    _writeOrderStale = false;
    // Remembering the structure count lets WritePoses notice a later re-parenting, which would
    // make the depths collected here wrong.
    _writeOrderStructure = _scene.StructureChanges();
    _topBodies.clear();
    _nested.clear();
    _nestedStatic.clear();
    for (Rigidbody2D* rb : _rigidbodies) {
        const Transform* parent = rb->gameObject().transform().Parent();
        if (rb->_def.bodyType == RigidbodyType2D::Static) {
            if (parent) _nestedStatic.push_back(rb);
            continue;
        }
        if (!parent) {
            _topBodies.push_back(rb);
            continue;
        }
        // Counts the ancestors: a body directly below a top-level object has depth 1, one below
        // that object's child has depth 2. A parent thus sorts before its descendants, even when
        // objects without a body lie between them.
        int depth = 1;
        for (; parent->Parent(); parent = parent->Parent()) ++depth;
        _nested.emplace_back(depth, rb);
    }
    // Equal depths keep the order the bodies were enabled in (insertion sort: no buffer, and
    // the list is short).
    for (size_t i = 1; i < _nested.size(); ++i)
        for (size_t k = i; k > 0 && _nested[k - 1].first > _nested[k].first; --k)
            std::swap(_nested[k - 1], _nested[k]);
}

bool PhysicsWorld::WritePoses() {
    if (_writeOrderStale || _writeOrderStructure != _scene.StructureChanges()) CollectWriteOrder();
    bool moved = false;
    // WriteTransform stands before the || on purpose: the other way round, the first moved body
    // would short-circuit the expression and the remaining ones would not be written.
    for (Rigidbody2D* rb : _topBodies) moved = rb->WriteTransform() || moved;
    // Parents first, so a child's world pose ends up as its body's; then read back what the
    // transforms hold, which is what the next step compares against.
    for (auto& entry : _nested) {
        // The depth is no longer needed once the list is sorted, so its slot is reused: depths 1,
        // 1, 2 may become 1, 0, 1. The order of the list still carries the parents-first rule, and
        // CollectWriteOrder computes fresh depths when it runs again.
        entry.first = entry.second->WriteTransform() ? 1 : 0;  // depth -> written
        moved = moved || entry.first;
    }
    for (auto& [written, rb] : _nested)
        if (written) rb->_synced = BodyPose::Of(rb->gameObject().transform());
    if (!moved) return true;
    // A body below one that moved, which did not move itself, now disagrees with its transform.
    auto agrees = [](const Rigidbody2D* rb) {
        return BodyPose::Of(rb->gameObject().transform()) == rb->_synced;
    };
    // A body that wrote nothing can still have been carried along by its parent's transform.
    // Returning false leaves the old change count in place, so the next SyncTransforms does not
    // return early and compares the bodies again.
    for (const auto& [written, rb] : _nested)
        if (!written && !agrees(rb)) return false;
    for (const Rigidbody2D* rb : _nestedStatic)
        if (!agrees(rb)) return false;
    return true;
}

void PhysicsWorld::Dispatch() {
    Callbacks& cb = *_callbacks;
    if (cb.events.empty()) return;
    // A handler may destroy a collider, which records new end events. Swapping keeps those out of
    // the list being walked, where a push could invalidate the iteration; they are delivered after
    // the next step. Both lists keep their capacity.
    std::swap(cb.events, cb.dispatching);
    for (const Callbacks::ContactEvent& e : cb.dispatching) {
        // Ordering the two addresses makes A/B and B/A the same key, since Box2D may list the
        // fixtures of one collider pair either way round.
        const std::pair<const Collider2D*, const Collider2D*> key = std::minmax(e.keyA, e.keyB);
        auto it = cb.FindPair(key);
        const bool found = it != cb.pairs.end() && it->key == key;
        // For a collider of three pieces landing on a box, the begins raise the count to 1, 2 and
        // 3 and the first is reported; the ends lower it to 2, 1 and 0 and the last is reported.
        // An end with no counted begin is dropped.
        if (e.begin) {
            if (found) {
                ++it->fixtures;
                continue;
            }
            cb.pairs.insert(it, {key, 1});
        } else {
            if (!found || --it->fixtures > 0) continue;
            cb.pairs.erase(it);
        }
        for (int side = 0; side < 2; ++side) {
            Collider2D* self = side == 0 ? e.a.Get() : e.b.Get();
            Collider2D* other = side == 0 ? e.b.Get() : e.a.Get();
            // The pair count is already updated at this point, so it stays right even when a
            // collider is gone. If either is missing, neither side gets a report. The pointers are
            // fetched anew for the second side because the first side's handlers may have
            // destroyed one.
            if (!self || !other) break;
            Collision2D collision;
            if (!e.trigger) {
                // Box2D's normal points from A to B, so side A gets it negated and side B as it
                // is. Velocity is other minus self: if A moves at (3, 0) into a resting B, A sees
                // (-3, 0) and B sees (3, 0).
                collision = {other,
                             self,
                             other->attachedRigidbody(),
                             self->attachedRigidbody(),
                             e.pointCount,
                             e.point,
                             side == 0 ? -e.normal : e.normal,
                             side == 0 ? e.velocityB - e.velocityA : e.velocityA - e.velocityB};
            }
            // Handlers may add components; the list is a copy, and destroyed ones read as disabled.
            cb.listeners = self->Listeners();
            for (const auto& [comp, l] : cb.listeners) {
                if (!comp->IsActiveAndEnabled()) continue;
                if (e.trigger) {
                    if (e.begin)
                        l->OnTriggerEnter2D(other);
                    else
                        l->OnTriggerExit2D(other);
                } else {
                    if (e.begin)
                        l->OnCollisionEnter2D(collision);
                    else
                        l->OnCollisionExit2D(collision);
                }
                // A handler may have destroyed the other collider, so the remaining listeners of
                // this side are not called with it.
                if (!other->IsAlive()) break;
            }
        }
    }
    // Drops the references held by the events while keeping the memory for the next step.
    cb.dispatching.clear();
}

int PhysicsWorld::OverlapCircle(Vec2 center, float radius, std::vector<Collider2D*>& out,
                                uint32_t layerMask) const {
    out.clear();
    // The comparisons are written negated so that NaN, for which each comparison is false, is
    // rejected along with negative and oversized radii. The output is already cleared, so a
    // refused query leaves it empty.
    if (!(radius >= 0) || !PhysicsDefCheck::InWorld(center) || !(radius <= PhysicsDefCheck::kWorldExtent))
        return 0;
    struct Query : b2QueryCallback {
        b2CircleShape circle;
        b2Transform identity;
        uint32_t mask;
        std::vector<Collider2D*>* out;
        bool ReportFixture(b2Fixture* f) override {
            Collider2D* c = ColliderOf(f);
            // A collider made of several fixtures is listed once. Returning true tells Box2D to go
            // on with the query.
            if (!((mask >> c->_layer) & 1u) || std::find(out->begin(), out->end(), c) != out->end())
                return true;
            const b2Shape* shape = f->GetShape();
            // The broad phase reports fixtures whose bounding boxes meet the query box, which can
            // happen without any overlap, so each child shape gets an exact test. One overlapping
            // child is enough.
            for (int i = 0; i < shape->GetChildCount(); ++i)
                if (b2TestOverlap(&circle, 0, shape, i, identity, f->GetBody()->GetTransform())) {
                    out->push_back(c);
                    break;
                }
            return true;
        }
    } q;
    q.circle.m_p = ToB2(center);
    q.circle.m_radius = radius;
    q.identity.SetIdentity();
    q.mask = layerMask;
    q.out = &out;
    b2AABB box;
    // The square around the circle: centre (2, 3) with radius 1 gives (1, 2) to (3, 4).
    box.lowerBound = ToB2(center - Vec2{radius, radius});
    box.upperBound = ToB2(center + Vec2{radius, radius});
    _world->QueryAABB(&q, box);
    return static_cast<int>(out.size());
}

// The gathered shapes are candidates from bounding boxes; exact tests come later. lo must be the
// lower corner on both axes, as the box goes to Box2D unchanged.
void PhysicsWorld::Snapshot(Vec2 lo, Vec2 hi, OverlapSnapshot& out, uint32_t layerMask) const {
    out._shapes.clear();
    struct Query : b2QueryCallback {
        uint32_t mask;
        OverlapSnapshot* out;
        bool ReportFixture(b2Fixture* f) override {
            if (!((mask >> ColliderOf(f)->_layer) & 1u)) return true;
            const b2Shape* shape = f->GetShape();
            const b2Transform& pose = f->GetBody()->GetTransform();
            for (int i = 0; i < shape->GetChildCount(); ++i) {
                b2AABB box;
                shape->ComputeAABB(&box, pose, i);
                // A hair wider than the shape: the overlap test counts touching within a tiny gap.
                const float pad = b2_linearSlop;
                // Each entry takes the shape's address and the body's pose at this moment, so the
                // snapshot should be used before bodies move or fixtures are destroyed.
                out->_shapes.push_back({shape, i, FromB2(pose.p), pose.q.c, pose.q.s,
                                        FromB2(box.lowerBound) - Vec2{pad, pad},
                                        FromB2(box.upperBound) + Vec2{pad, pad}});
            }
            return true;
        }
    } q;
    q.mask = layerMask;
    q.out = &out;
    b2AABB box;
    box.lowerBound = ToB2(lo);
    box.upperBound = ToB2(hi);
    _world->QueryAABB(&q, box);
}

int PhysicsWorld::CircleCast(Vec2 origin, float radius, Vec2 direction, float distance,
                             std::vector<CastHit2D>& out, uint32_t layerMask) const {
    out.clear();
    if (!(radius >= 0) || !(distance >= 0) || !PhysicsDefCheck::InWorld(origin) ||
        !(radius <= PhysicsDefCheck::kWorldExtent) || !std::isfinite(direction.x) ||
        !std::isfinite(direction.y))
        return 0;
    Vec2 dir = direction.Normalized();
    // Without a usable direction the sweep becomes a plain overlap test at the origin.
    distance = dir == Vec2{} ? 0 : std::min(distance, kMaxQueryDistance);
    const Vec2 end = origin + dir * distance;
    struct Query : b2QueryCallback {
        b2CircleShape circle;
        b2DistanceProxy proxy;
        b2Transform start;
        b2Vec2 translation;
        Vec2 origin, dir;
        float distance;
        uint32_t mask;
        std::vector<CastHit2D>* out;
        bool ReportFixture(b2Fixture* f) override {
            Collider2D* c = ColliderOf(f);
            if (!((mask >> c->_layer) & 1u)) return true;
            const b2Shape* shape = f->GetShape();
            const b2Transform& xf = f->GetBody()->GetTransform();
            for (int i = 0; i < shape->GetChildCount(); ++i) {
                // These starting values are the answer for a circle that already overlaps the
                // shape: distance 0, the origin as point and centroid, and a normal against the
                // sweep. A real sweep overwrites them below.
                CastHit2D hit{c, origin, -dir, 0, origin};
                if (!b2TestOverlap(&circle, 0, shape, i, start, xf)) {
                    if (distance <= 0) continue;
                    b2ShapeCastInput in;
                    in.proxyA.Set(shape, i);
                    in.proxyB = proxy;
                    in.transformA = xf;
                    in.transformB = start;
                    in.translationB = translation;
                    b2ShapeCastOutput o;
                    if (!b2ShapeCast(&o, &in) || o.lambda > 1) continue;
                    // lambda is the fraction of the translation travelled before touching: 0.25 of
                    // a 20 m sweep gives 5 m, and the centroid lies that far along the direction.
                    hit.distance = o.lambda * distance;
                    hit.point = FromB2(o.point);
                    hit.normal = FromB2(o.normal);
                    hit.centroid = origin + dir * hit.distance;
                }
                // Each collider keeps one entry, its nearest hit, however many of its pieces the
                // sweep meets.
                auto it = std::find_if(out->begin(), out->end(),
                                       [c](const CastHit2D& h) { return h.collider == c; });
                if (it == out->end())
                    out->push_back(hit);
                else if (hit.distance < it->distance)
                    *it = hit;
            }
            return true;
        }
    } q;
    // The radius has to be set before the proxy, which copies it and points at the circle's centre
    // inside q. That centre stays at zero because the start transform supplies the position.
    q.circle.m_radius = radius;
    q.proxy.Set(&q.circle, 0);
    q.start.Set(ToB2(origin), 0);
    q.translation = ToB2(dir * distance);
    q.origin = origin;
    q.dir = dir;
    q.distance = distance;
    q.mask = layerMask;
    q.out = &out;
    b2AABB box;
    // Covers the circle at both ends of the sweep: from (0, 0) to (10, 0) with radius 1 the box is
    // (-1, -1) to (11, 1).
    box.lowerBound = ToB2(Vec2{std::min(origin.x, end.x) - radius, std::min(origin.y, end.y) - radius});
    box.upperBound = ToB2(Vec2{std::max(origin.x, end.x) + radius, std::max(origin.y, end.y) + radius});
    _world->QueryAABB(&q, box);
    // Box2D reports fixtures in tree order, not by distance. The stable sort leaves equal
    // distances, such as several overlaps at 0, in the order they were found.
    std::stable_sort(out.begin(), out.end(),
                     [](const CastHit2D& x, const CastHit2D& y) { return x.distance < y.distance; });
    return static_cast<int>(out.size());
}

bool PhysicsWorld::Raycast(Vec2 origin, Vec2 direction, float distance, RaycastHit2D& out,
                           uint32_t layerMask) const {
    out = {};
    if (!PhysicsDefCheck::InWorld(origin) || !std::isfinite(direction.x) || !std::isfinite(direction.y))
        return false;
    Vec2 dir = direction.Normalized();
    // A ray needs some length, so zero, negative and NaN distances count as a miss, unlike in
    // CircleCast, where distance 0 still finds overlaps.
    if (!(distance > 0) || dir == Vec2{}) return false;
    distance = std::min(distance, kMaxQueryDistance);
    struct Ray : b2RayCastCallback {
        uint32_t mask;
        float distance;
        RaycastHit2D* out;
        float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal,
                            float fraction) override {
            Collider2D* c = ColliderOf(f);
            // Returning -1 makes Box2D ignore this fixture and carry on with the ray at its
            // current length.
            if (!((mask >> c->_layer) & 1u)) return -1;
            *out = {c, FromB2(point), FromB2(normal), fraction * distance};
            // Clips the ray to this hit, so later reports cannot be farther and the last one
            // written is the nearest. Over 10 m, a hit at 0.6 stores 6, and one at 0.3 then
            // replaces it with 3.
            return fraction;
        }
    } ray;
    ray.mask = layerMask;
    ray.distance = distance;
    ray.out = &out;
    _world->RayCast(&ray, ToB2(origin), ToB2(origin + dir * distance));
    return out.collider != nullptr;
}

int PhysicsWorld::GetContacts(const Rigidbody2D* body, std::vector<Collider2D*>& out) const {
    out.clear();
    if (!body || !body->_body) return 0;
    for (b2ContactEdge* e = body->_body->GetContactList(); e; e = e->next) {
        // Box2D keeps a contact as soon as two bounding boxes overlap, so its existence does not
        // yet mean touching. The state dates from the last step.
        if (!e->contact->IsTouching()) continue;
        // The body may be on either side of the contact; the fixture that is not its own is the
        // one wanted.
        b2Fixture* other = e->contact->GetFixtureA()->GetBody() == body->_body ? e->contact->GetFixtureB()
                                                                               : e->contact->GetFixtureA();
        Collider2D* c = ColliderOf(other);
        if (std::find(out.begin(), out.end(), c) == out.end()) out.push_back(c);
    }
    return static_cast<int>(out.size());
}

bool PhysicsWorld::HasContacts(const Rigidbody2D* body) const {
    if (!body || !body->_body) return false;
    for (b2ContactEdge* e = body->_body->GetContactList(); e; e = e->next)
        if (e->contact->IsTouching()) return true;
    return false;
}

bool PhysicsWorld::IsTouching(const Collider2D* a, const Collider2D* b) const {
    if (!a || !b || !a->_body || !b->_body) return false;
    // A contact is linked into the lists of both bodies, so walking a's list is enough. That body
    // may carry other colliders, so both ends are compared, in either order.
    for (b2ContactEdge* e = a->_body->GetContactList(); e; e = e->next) {
        if (!e->contact->IsTouching()) continue;
        const Collider2D* ca = ColliderOf(e->contact->GetFixtureA());
        const Collider2D* cb = ColliderOf(e->contact->GetFixtureB());
        if ((ca == a && cb == b) || (ca == b && cb == a)) return true;
    }
    return false;
}

}  // namespace lh
