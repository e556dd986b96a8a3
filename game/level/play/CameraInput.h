#pragma once
// Lets the player look around with a second finger while drawing: the view follows it within
// maxShift of the origin, drawing positions are corrected for the pan, and the view springs
// back to the origin in 0.3 s once every finger is lifted.
#include "engine/base/Math.h"
#include "engine/core/Component.h"

namespace lh {

class CameraInput : public Component {
public:
    // World position of the second finger at the last frame of the pan.
    Vec2 lastPosition;
    bool haveTouch = false;
    float maxShift = 4;
    // The view is springing back; no pan starts meanwhile.
    bool lockShift = false;

protected:
    void Update() override;

private:
    Vec2 SecondTouchWorld() const;
};

}  // namespace lh
