#pragma once
// Told when a press over this object or a child has moved past the drag threshold.
#include "engine/ui/PointerEventData.h"

namespace lh {

class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(const PointerEventData& data) = 0;
};

}  // namespace lh
