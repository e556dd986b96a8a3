#pragma once
// Receives the press of a pointer that began over this object or a child.
#include "engine/ui/PointerEventData.h"

namespace lh {

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& data) = 0;
};

}  // namespace lh
