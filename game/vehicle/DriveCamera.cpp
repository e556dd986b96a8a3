/*
 * Moves the camera part of the way towards a goal computed afresh from the vehicle's position and
 * horizontal velocity.
 */
#include "game/vehicle/DriveCamera.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/vehicle/PlayLevelManager.h"
#include "game/vehicle/PlayLevelVehicle.h"

namespace lh {

void DriveCamera::LateUpdate() {
    PlayLevelManager* driven = manager.Get();
    PlayLevelVehicle* vehicle = driven ? driven->Vehicle() : nullptr;
    if (!vehicle) return;
    const Vec3 at = vehicle->transform().Position();
    const Rigidbody2D* body = vehicle->GetComponent<Rigidbody2D>();
    // Velocity is signed: at 5 units the goal lies 3 ahead, at -5 it lies 3 to the other side.
    const float ahead = body ? body->Velocity().x * lookAhead : 0;
    const Vec3 camera = transform().Position();
    const Vec3 goal{std::clamp(at.x + ahead, minX, maxX), at.y + heightAbove, camera.z};
    // At speed 3, a 0.02 s frame closes 6% of the gap. The cap stops a long frame from
    // overshooting, and the first placement jumps the whole way.
    const float t = _placed ? std::clamp(time().DeltaTime() * speed, 0.0f, 1.0f) : 1.0f;
    transform().SetPosition(camera + (goal - camera) * t);
    _placed = true;
}

}  // namespace lh
