/*
 * Turns each frame's mouse and touch state into one press, one position and one release. Update
 * handles the mouse first and goes on to UpdateTouches only when no mouse press is held. Both
 * leave their result in two flags that isDown and isUp hand out once; setting one clears the
 * other, so at most one is waiting to be read.
 */
#include "game/drawing/InputSystem.h"

#include "engine/input/Input.h"
#include "game/drawing/DrawLineManager.h"

namespace lh {

bool InputSystem::isDown() {
    const bool v = _isDown;
    _isDown = false;
    return v;
}

bool InputSystem::isUp() {
    const bool v = _isUp;
    _isUp = false;
    return v;
}

// touchMode and touchID are kept: a finger still down stays tracked and gives no second press, but
// its release is still reported.
void InputSystem::Reset() {
    _isUp = false;
    _isDown = false;
    isTouch = false;
}

void InputSystem::Update() {
    const DrawLineManager* manager = DrawLineManager::instance(scene());
    if (manager && manager->lockInput()) return;
    const Input& in = input();
    // With a finger on the screen the mouse is ignored here, so one contact cannot start two
    // presses.
    if (in.GetMouseButtonDown(0) && in.TouchCount() == 0) {
        _isUp = false;
        _isDown = true;
        isTouch = true;
    }
    if (isTouch) {
        if (in.GetMouseButtonUp(0)) {
            _isUp = true;
            _isDown = false;
            isTouch = false;
        }
        // Also runs in the frame of the release, so the position is up to date when isUp is read.
        touchPosition = in.MousePosition();
        if (isTouch) return;
    }
    UpdateTouches();
}

void InputSystem::UpdateTouches() {
    const Input& in = input();
    if (touchMode) {
        if (in.TouchCount() == 0) {
            touchMode = false;
            // The release was already reported when the finger was lost.
            if (touchID == -1) return;
            _isUp = true;
            _isDown = false;
            return;
        }
        // The tracked finger was lost earlier: wait until all fingers are up.
        if (touchID == -1) return;
        for (const Touch& t : in.Touches()) {
            if (t.fingerId == touchID) {
                touchPosition = t.position;
                return;
            }
        }
        touchID = -1;
        _isUp = true;
        _isDown = false;
        return;
    }
    if (in.TouchCount() == 0) return;
    const Touch& first = in.GetTouch(0);
    touchID = first.fingerId;
    touchPosition = first.position;
    touchMode = true;
    _isUp = false;
    _isDown = true;
}

}  // namespace lh
