/*
 * Judges on each frame whether the level is lost and reports only changes. MeasureLevel fixes the
 * area and the target, and Update does nothing until bounds exist. Update then finds the two
 * bodies, advances their still counters and passes the bodies to Judge, which reads those counters
 * and the previous verdict, so the counting has to come first. In the same Update a slower scan
 * takes far bodies out of the simulation.
 */
#include "game/level/play/LevelFailWatcher.h"

#include <cmath>
#include <optional>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/base/Str.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/level/play/Cargo.h"
#include "game/level/play/GameController.h"
#include "game/level/play/LevelBounds.h"
#include "game/level/play/TargetPosition.h"
#include "game/level/play/Truck.h"
#include "game/vehicle/LevelVehicle.h"
#include "game/vehicle/PlayLevelVehicle.h"

namespace lh {

void LevelFailWatcher::Start() {
    _controller = GameController::instance(scene());
    if (_controller) _controller->OnLevelBuild.Add(this, &LevelFailWatcher::OnLevelBuild);
    // A level that came with the scene (or was built before this start) is there already.
    if (Truck::instance(scene())) MeasureLevel();
}

void LevelFailWatcher::OnDestroy() {
    if (_controller) _controller->OnLevelBuild.Remove(this, &LevelFailWatcher::OnLevelBuild);
}

void LevelFailWatcher::OnLevelBuild(PlayLevel*) {
    MeasureLevel();
}

void LevelFailWatcher::MeasureLevel() {
    std::optional<Rect> box = LevelBounds::OfStaticShapes(scene());
    auto include = [&box](const Component* c) {
        if (!c) return;
        const Vec2 p = c->transform().Position().xy();
        // Growing the box keeps a start position outside the static shapes from reading as a loss:
        // with ground from x 0 to 10 and a truck at -2, the area runs from -2 to 10. With no
        // static shape, the first object found starts the box.
        box = box ? LevelBounds::Including(*box, p) : Rect{p.x, p.y, 0, 0};
    };
    _target = scene().FindObjectOfType<TargetPosition>();
    include(Truck::instance(scene()));
    include(scene().FindObjectOfType<Cargo>());
    include(_target.Get());
    // Stays false when there is neither a static shape nor a truck, cargo or target, and Update
    // then returns at once.
    _hasBounds = box.has_value();
    if (box) _bounds = *box;
}

void LevelFailWatcher::Update() {
    if (!_hasBounds) return;
    const float dt = time().DeltaTime();
    _farScanIn -= dt;
    // The countdown starts at 0, so the first Update with bounds scans straight away.
    if (_farScanIn <= 0) {
        StopFarBodies();
        _farScanIn = FarScanSeconds;
    }
    const GameController* controller = _controller.Get();
    if (!controller) return;
    const LevelVehicle* levelVehicle = controller->GetLevelVehicle();
    const PlayLevelVehicle* vehicle = levelVehicle ? levelVehicle->Vehicle() : nullptr;
    Rigidbody2D* truck = BodyOf(vehicle, _truck);
    Rigidbody2D* cargo = BodyOf(controller->cargo.Get(), _cargo);
    CountStill(truck, dt, _truckStill);
    CountStill(cargo, dt, _cargoStill);
    // During this call _failure still holds the previous verdict, which Judge needs to keep a
    // rest-based loss going.
    const LevelFailure now = Judge(*controller, truck, cargo);
    if (now == _failure) return;
    // Stored before the event is raised, so a listener that calls Failure() reads the new value.
    _failure = now;
    OnFailureChanged(now);
}

Rigidbody2D* LevelFailWatcher::BodyOf(const Component* owner, WatchedBody& watched) {
    if (!owner) return nullptr;
    if (watched.owner.Get() != owner || !watched.body) {
        watched.owner = const_cast<Component*>(owner);
        watched.body = owner->GetComponent<Rigidbody2D>();
    }
    return watched.body.Get();
}

LevelFailure LevelFailWatcher::Judge(const GameController& controller, Rigidbody2D* truck,
                                     Rigidbody2D* cargo) {
    if (controller.IsLevelDone() || (_target && _target->trigger)) return LevelFailure::none;
    // The cargo is judged before the truck, so when both have left the level the cargo's reason is
    // the one reported.
    if (cargo)
        if (LevelFailure off =
                OffTheLevel(cargo->Position(), LevelFailure::cargoFell, LevelFailure::cargoLeftSides);
            off != LevelFailure::none)
            return off;
    if (truck)
        if (LevelFailure off =
                OffTheLevel(truck->Position(), LevelFailure::truckFell, LevelFailure::truckLeftSides);
            off != LevelFailure::none)
            return off;
    // The remaining rules need both bodies; with one missing, only the checks above can call a
    // loss.
    if (!truck || !cargo) return LevelFailure::none;
    // Once called, these losses last while the situation does (drawing freezes the bodies,
    // which must not read as moving again).
    // A truck on its roof drives no more; only the cargo sliding into the target (judged above)
    // could still win, so the light cargo need not have come to rest.
    if (UpsideDown(*truck) && (_truckStill >= RestSeconds || _failure == LevelFailure::truckUpsideDown))
        return LevelFailure::truckUpsideDown;
    if (_target && (_cargoStill >= RestSeconds || _failure == LevelFailure::cargoStuck) &&
        InPit(*cargo, *truck, *_target))
        return LevelFailure::cargoStuck;
    return LevelFailure::none;
}

LevelFailure LevelFailWatcher::OffTheLevel(Vec2 at, LevelFailure fell, LevelFailure leftSides) const {
    // Height is tested first, so a body both too low and too far aside counts as fallen. With the
    // area's bottom at -4, the limit is -4.5.
    if (at.y < _bounds.y - FallMargin) return fell;
    if (at.x < _bounds.x - SideMargin || at.x > _bounds.x + _bounds.w + SideMargin) return leftSides;
    return LevelFailure::none;
}

bool LevelFailWatcher::UpsideDown(const Rigidbody2D& truck) const {
    // Within half a turn of zero the angle is its own remainder: the division is needed only
    // for a truck that has turned over at least once.
    static_assert(UpsideDownDegrees < 180);
    const float degrees = truck.Rotation();
    if (std::abs(degrees) <= UpsideDownDegrees) return false;
    // The remainder brings full turns back to the range -180 to 180: 350 degrees becomes -10,
    // which is upright enough, while 530 becomes 170, which is upside down.
    return std::abs(std::remainder(degrees, 360.0f)) > UpsideDownDegrees;
}

bool LevelFailWatcher::InPit(const Rigidbody2D& cargo, const Rigidbody2D& truck,
                             const TargetPosition& target) const {
    const Vec2 at = cargo.Position();
    if (at.y >= target.myPosition.y - target.estimate) return false;
    if (TouchesTruck(cargo, truck)) return false;
    const PhysicsWorld& physics = scene().System<PhysicsWorld>();
    // The rays start above the cargo's centre, so a step lower than that is no wall: for a cargo
    // at height 1 they run at 2.2.
    const Vec2 from{at.x, at.y + WallRise};
    RaycastHit2D left, right;
    auto wall = [&](Vec2 direction, RaycastHit2D& hit) {
        // The collider hit must itself be a static shape, so a ray that reports a movable object
        // finds no wall and no pit is called.
        return physics.Raycast(from, direction, PitReach, hit) && hit.collider &&
               LevelBounds::IsStaticShape(*hit.collider);
    };
    if (!wall({-1, 0}, left) || !wall({1, 0}, right)) return false;
    // A truck down in the same pit could still push the cargo out over a drawn ramp.
    const Vec2 t = truck.Position();
    // With walls at x 2 and 5 and the rays at height 2.2, a truck at (4, 1) is in the pit and
    // prevents the verdict; at (4, 3) it is above it and does not.
    return !(t.y < from.y && t.x > left.point.x && t.x < right.point.x);
}

bool LevelFailWatcher::TouchesTruck(const Rigidbody2D& cargo, const Rigidbody2D& truck) const {
    scene().System<PhysicsWorld>().GetContacts(&cargo, _contacts);
    // Contact with a part below the truck's transform counts too, not just with the chassis.
    for (const Collider2D* c : _contacts)
        if (c->transform().IsChildOf(truck.transform())) return true;
    return false;
}

void LevelFailWatcher::CountStill(const Rigidbody2D* body, float dt, float& seconds) {
    const bool still = body && body->BodyType() == RigidbodyType2D::Dynamic && body->Simulated() &&
                       body->Velocity().Length() < RestSpeed &&
                       std::abs(body->AngularVelocity()) < RestTurnSpeed;
    // One moving frame throws the whole count away: after 0.4 seconds of rest, the full
    // RestSeconds must pass again. Frozen time adds 0 and keeps the count of a body that still
    // qualifies.
    seconds = still ? seconds + dt : 0;
}

void LevelFailWatcher::StopFarBodies() {
    // FarMargin is larger than FallMargin and SideMargin, so a truck or cargo stopped here is
    // already outside the limits that OffTheLevel tests.
    const float bottom = _bounds.y - FarMargin, left = _bounds.x - FarMargin;
    const float right = _bounds.x + _bounds.w + FarMargin;
    for (Rigidbody2D* body : scene().System<PhysicsWorld>().Bodies()) {
        // Bodies already taken out are skipped, so they are not logged again on each scan.
        if (!body->Simulated() || body->BodyType() != RigidbodyType2D::Dynamic) continue;
        // Bodies thrown upwards come down again.
        const Vec2 p = body->Position();
        if (p.y >= bottom && p.x >= left && p.x <= right) continue;
        body->SetSimulated(false);
        Log::Debug(Cat("'", body->gameObject().Name(), "' left the level and no longer moves"));
    }
}

}  // namespace lh
