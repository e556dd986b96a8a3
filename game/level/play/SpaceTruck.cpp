#include "game/level/play/SpaceTruck.h"

#include <algorithm>
#include <utility>

#include "engine/base/Str.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/resources/FieldReader.h"
#include "game/base/EventManager.h"
#include "game/base/EventNames.h"
#include "game/level/play/SpaceEngine.h"

namespace lh {
namespace {

const char* DirectionName(DurectionTruck dir) {
    switch (dir) {
        case DurectionTruck::left:
            return "left";
        case DurectionTruck::right:
            return "right";
        case DurectionTruck::up:
            return "up";
        case DurectionTruck::down:
            return "down";
    }
    return "?";
}

Vec2 DirectionVector(DurectionTruck dir) {
    switch (dir) {
        case DurectionTruck::left:
            return {-1, 0};
        case DurectionTruck::right:
            return {1, 0};
        case DurectionTruck::up:
            return {0, 1};
        case DurectionTruck::down:
            return {0, -1};
    }
    return {};
}

}  // namespace

void SpaceTruck::Start() {
    // The truck's object rides on the vehicle by now: the body is the vehicle's.
    rb = gameObject().GetComponentInParent<Rigidbody2D>();
    if (!rb) Log::Error("SpaceTruck: no body to push");
    if (drag > 0)
        for (Rigidbody2D* b : CraftBodies()) {
            b->SetLinearDrag(drag);
            b->SetAngularDrag(drag * AngularDragPerDrag);
        }
    EventManager::Subscribe(EventNames::eOnSpaceControllStart, {this, &SpaceTruck::OnStartControll});
    EventManager::Subscribe(EventNames::eOnSpaceControllUpdate, {this, &SpaceTruck::OnUpdateControll});
    EventManager::Subscribe(EventNames::eOnSpaceControllStop, {this, &SpaceTruck::OnStopControll});
    _subscribed = true;
}

void SpaceTruck::OnDestroy() {
    if (!_subscribed) return;
    EventManager::Unsubscribe(EventNames::eOnSpaceControllStart, {this, &SpaceTruck::OnStartControll});
    EventManager::Unsubscribe(EventNames::eOnSpaceControllUpdate, {this, &SpaceTruck::OnUpdateControll});
    EventManager::Unsubscribe(EventNames::eOnSpaceControllStop, {this, &SpaceTruck::OnStopControll});
}

void SpaceTruck::OnStartControll(const std::any&) {
    StopAllRoutines();
    _braking = false;
}

void SpaceTruck::OnUpdateControll(const std::any& value) {
    const auto* v = std::any_cast<Vec2>(&value);
    if (!v) return;
    Fire(v->Length() > FireThreshold);
    // The push of one frame: a force held until the next physics step, scaled by the frame's
    // share of a step, so the craft flies alike at any frame rate.
    const float fixedStep = time().FixedDeltaTime();
    Push(*v * (thrust * (fixedStep > 0 ? time().DeltaTime() / fixedStep : 1)));
    Turn(*v);
}

void SpaceTruck::OnStopControll(const std::any&) {
    StopAllRoutines();
    StartRoutine(Brake());
}

Routine SpaceTruck::Brake() {
    _braking = true;
    // All the craft's bodies come to rest together, or the wheels would drag the body on.
    std::vector<std::pair<Ref<Rigidbody2D>, Vec2>> bodies;
    for (Rigidbody2D* b : CraftBodies()) bodies.emplace_back(Ref<Rigidbody2D>(b), b->Velocity());
    for (float t = 0; t < 1; t += time().DeltaTime()) {
        for (auto& [b, from] : bodies)
            if (b) b->SetVelocity(from * (1 - std::clamp(t, 0.0f, 1.0f)));
        if (Rigidbody2D* body = rb.Get()) Turn(body->Velocity() * -1.0f);
        co_await NextFrame{};
    }
    for (auto& [b, from] : bodies)
        if (b) b->SetVelocity({});
    Fire(false);
    _braking = false;
}

const std::vector<Rigidbody2D*>& SpaceTruck::CraftBodies() {
    const Rigidbody2D* body = rb.Get();
    // Collected again when the body changed or something changed in its hierarchy.
    if (const bool changed = body && _craftWatch.Changed(body->transform()); body != _craftOf || changed) {
        _craftOf = body;
        _craft = body ? body->gameObject().GetComponentsInChildren<Rigidbody2D>(true)
                      : std::vector<Rigidbody2D*>{};
    }
    // Objects turn active and inactive without changing what lies below the truck.
    _active.clear();
    for (Rigidbody2D* b : _craft)
        if (b->gameObject().ActiveInHierarchy()) _active.push_back(b);
    return _active;
}

void SpaceTruck::TruckMove(DurectionTruck dir) {
    Log::Info(Cat("Set impulse ", DirectionName(dir)));
    Push(DirectionVector(dir) * impulse);
}

void SpaceTruck::Push(Vec2 force) {
    // Shared by mass, so every part of the craft speeds up alike and the push turns nothing.
    const std::vector<Rigidbody2D*>& bodies = CraftBodies();
    float mass = 0;
    for (const Rigidbody2D* b : bodies) mass += b->Mass();
    if (mass <= 0) return;
    for (Rigidbody2D* b : bodies) b->AddForce(force * (b->Mass() / mass));
}

void SpaceTruck::Fire(bool on) {
    for (const Ref<SpaceEngine>& e : engines)
        if (e) e->EngineEnable(on);
}

void SpaceTruck::Turn(Vec2 direction) {
    for (const Ref<SpaceEngine>& e : engines)
        if (e) e->SetDirection(direction);
}

void SpaceTruck::ReadTemplate(const FieldReader& f) {
    f.Read("impulse", impulse);
    f.Read("thrust", thrust);
    f.Read("drag", drag);
    f.Read("engines", engines);
}

}  // namespace lh
