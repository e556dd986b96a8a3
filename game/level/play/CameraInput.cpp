/*
 * Pans the view while exactly two fingers are down and starts the return once none are. With any
 * other count the pan ends but the view stays where it is. lockShift blocks both while the return
 * runs.
 */
#include "game/level/play/CameraInput.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/tween/TweenShortcuts.h"
#include "game/drawing/DrawLineManager.h"

namespace lh {

Vec2 CameraInput::SecondTouchWorld() const {
    const Camera* main = Camera::Main(scene());
    const Vec2 screen = input().GetTouch(1).position;
    return main ? main->ScreenToWorld(screen) : screen;
}

void CameraInput::Update() {
    const Input& in = input();
    DrawLineManager* drawing = DrawLineManager::instance(scene());
    if (!lockShift && in.TouchCount() == 2) {
        // The first frame of a pan only records the finger, so the view does not jump.
        if (!haveTouch) {
            lastPosition = SecondTouchWorld();
            haveTouch = true;
        }
        Vec3 p = transform().Position();
        // Last minus current moves the view against the finger, so the scene appears to follow it.
        const Vec2 delta = lastPosition - SecondTouchWorld();
        p.x = std::clamp(p.x + delta.x, -maxShift, maxShift);
        p.y = std::clamp(p.y + delta.y, -maxShift, maxShift);
        transform().SetPosition(p);
        if (drawing) drawing->pointShift = {-p.x, -p.y};
        // Converted again because moving the main camera changes the world point under a resting
        // finger.
        lastPosition = SecondTouchWorld();
    } else {
        haveTouch = false;
    }
    if (in.TouchCount() != 0) return;
    if (drawing) drawing->pointShift = {0, 0};
    const Vec3 p = transform().Position();
    if ((p.x != 0 || p.y != 0) && !lockShift) {
        lockShift = true;
        TweenPosition(transform(), {0, 0, p.z}, 0.3f).OnComplete([this] { lockShift = false; });
    }
}

}  // namespace lh
