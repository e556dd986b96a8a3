#pragma once
// Receives every pointer move of a drag; drags from children without a handler bubble up to it.
#include "engine/ui/PointerEventData.h"

namespace lh {

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(const PointerEventData& data) = 0;
};

}  // namespace lh
