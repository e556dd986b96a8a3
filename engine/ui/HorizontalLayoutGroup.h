#pragma once
// Lays the active children out left to right in one row, each at its own size, spacing
// apart; fitContent makes the row's width the object's width (a scroll view's content).
#include "engine/ui/LayoutGroup.h"

namespace lh {

class HorizontalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;

    void Apply() override;
};

}  // namespace lh
