#pragma once
// Receives a release over the same object the press began on, when no drag happened.
#include "engine/ui/PointerEventData.h"

namespace lh {

class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& data) = 0;
};

}  // namespace lh
