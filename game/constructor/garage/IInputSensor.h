#pragma once
// Something in the garage scene that a press on its collider starts moving with the pointer.
#include "engine/base/Math.h"

namespace lh {

class GameInputSystem;

class IInputSensor {
public:
    virtual ~IInputSensor() = default;
    // The pointer went down on the sensor at a world point; the input system raises the drag
    // and release of that press.
    virtual void OnInputDown(Vec2 position, GameInputSystem* inputSystem) = 0;
};

}  // namespace lh
