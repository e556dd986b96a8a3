#pragma once
// Receives the release of a press this object received (or when a drag takes the press over).
#include "engine/ui/PointerEventData.h"

namespace lh {

class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& data) = 0;
};

}  // namespace lh
