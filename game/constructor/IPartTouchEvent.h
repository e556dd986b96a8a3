#pragma once
// A touch source: raised with the touched sensor when the player picks a part up.
#include "engine/core/Event.h"

namespace lh {

class IInputSensor;

class IPartTouchEvent {
public:
    virtual ~IPartTouchEvent() = default;
    // Add / remove handlers of the pick-up.
    virtual Event<IInputSensor*>& OnPartTouch() = 0;
};

}  // namespace lh
