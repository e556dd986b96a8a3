#pragma once
// Told when the pointer of a drag this object received is released.
#include "engine/ui/PointerEventData.h"

namespace lh {

class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(const PointerEventData& data) = 0;
};

}  // namespace lh
