/*
 * Glides the camera towards a goal whose x changes only when the truck is far enough away. Both
 * the delayed routine and LateUpdate look for the truck, and the camera stays put until one of
 * them finds it.
 */
#include "game/level/play/CameraFollow.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/resources/FieldReader.h"
#include "game/level/play/Truck.h"

namespace lh {

void CameraFollow::Start() {
    // Until the truck is taken, the goal is where the camera already is.
    toPosition = transform().Position();
    StartRoutine(TakeTargetLater());
}

Routine CameraFollow::TakeTargetLater() {
    co_await WaitSeconds{0.1f};
    toPosition = transform().Position();
    if (Truck* truck = Truck::instance(scene())) target = &truck->gameObject();
}

float CameraFollow::NearestPoint(float x) const {
    if (pointsX.empty()) return x;
    float best = static_cast<float>(pointsX[0]);
    // With points -8, 0 and 8, x = 5 lies 13, 5 and 3 away, so 8 is chosen.
    for (int p : pointsX)
        if (std::fabs(p - x) < std::fabs(best - x)) best = static_cast<float>(p);
    return best;
}

void CameraFollow::LateUpdate() {
    if (!target) {
        if (Truck* truck = Truck::instance(scene())) target = &truck->gameObject();
        return;
    }
    const Vec3 camera = transform().Position();
    const float tx = target->transform().Position().x;
    if (std::fabs(tx - camera.x) >= moveShift) toPosition.x = NearestPoint(tx);
    // Covers a share of the remaining way: at speed 1, a frame of 0.02 s covers 2%. The clamp
    // keeps a long frame from overshooting the goal.
    transform().SetPosition(camera + (toPosition - camera) * Clamp01(time().DeltaTime() * speed));
}

void CameraFollow::ReadTemplate(const FieldReader& f) {
    f.Read("speed", speed);
    f.Read("moveShift", moveShift);
    f.Read("pointsX", pointsX);
}

}  // namespace lh
