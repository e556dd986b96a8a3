#pragma once
// The single touch a stroke follows: the mouse's left button, or the first finger down. Other
// fingers are ignored; losing the tracked finger ends the touch, and no new one starts until
// every finger is up. Does nothing while the drawing controller's input is locked.
#include "engine/base/Math.h"
#include "engine/core/Component.h"

namespace lh {

class InputSystem : public Component {
public:
    // True once after a touch or mouse press began; reading clears it.
    bool isDown();
    // True once after the tracked touch or the mouse press ended; reading clears it.
    bool isUp();
    // Clears the press flags and the mouse hold.
    void Reset();

    // A finger is being tracked.
    bool touchMode = false;
    // Finger id of the tracked touch; -1 once it was lost.
    int touchID = -1;
    // Last screen position of the tracked touch, pixels.
    Vec2 touchPosition;
    // The mouse button is held.
    bool isTouch = false;

protected:
    void Update() override;

private:
    void UpdateTouches();

    bool _isUp = false;
    bool _isDown = false;
};

}  // namespace lh
