/*
 * Update shifts the goal toX by half a screen when the truck passes a trigger point, and
 * LateUpdate finds the truck and glides towards that goal.
 */
#include "game/level/play/CameraFollow2.h"

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "game/level/play/Truck.h"

namespace lh {

void CameraFollow2::Start() {
    toPosition = transform().Position();
    toX = toPosition.x;
    const Camera* camera = GetComponent<Camera>();
    // Twice the right edge's x equals the full width only if the camera starts centred on x = 0.
    if (camera) screenWigth = 2 * camera->ScreenToWorld({camera->ViewportSize().x, 0}).x;
    shift = screenWigth / 4.5f;
    ComputePoints();
}

void CameraFollow2::ComputePoints() {
    // For a width of 18, shift is 4, so a page at 0 has its triggers at -5 and 5.
    leftPoint = shift + toX - screenWigth / 2;
    rightPoint = toX + screenWigth / 2 - shift;
}

void CameraFollow2::Update() {
    if (!target) return;
    const float x = target->transform().Position().x;
    if (x <= leftPoint) {
        toX -= screenWigth / 2;
        ComputePoints();
    }
    // Paging left from 0 to -9 puts the right trigger at -4, so a truck at -5 does not page
    // straight back.
    if (x >= rightPoint && toX < 0) {
        toX += screenWigth / 2;
        ComputePoints();
    }
}

void CameraFollow2::LateUpdate() {
    if (!target) {
        if (Truck* truck = Truck::instance(scene())) target = &truck->gameObject();
        return;
    }
    toPosition.x = toX;
    const Vec3 camera = transform().Position();
    transform().SetPosition(camera + (toPosition - camera) * Clamp01(time().DeltaTime() * speed));
}

}  // namespace lh
