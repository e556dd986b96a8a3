#pragma once
// The two drive buttons of the test drive: the last button pressed wins, and releasing a button
// only stops the drive when that button is the active one.
#include "engine/core/Component.h"

namespace lh {

class VehicleMoveInput : public Component {
public:
    // 1 (left), -1 (right) or 0.
    float MoveInput() const { return _moveInput; }

    void LeftDown() { _moveInput = 1; }
    void RightDown() { _moveInput = -1; }
    void LeftUp() {
        if (_moveInput == 1) _moveInput = 0;
    }
    void RightUp() {
        if (_moveInput == -1) _moveInput = 0;
    }

private:
    float _moveInput = 0;
};

}  // namespace lh
