#pragma once
// Lays the active children out in a grid of equal cells, row by row from the top-left: as
// many columns as fit the width (Flexible), or a fixed column or row count. fitContent
// makes the grid's height (or its width with a fixed row count) the object's size.
#include "engine/ui/LayoutGroup.h"

namespace lh {

enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

class GridLayoutGroup : public LayoutGroup {
public:
    Vec2 cellSize{100, 100};
    Vec2 spacing;
    GridConstraint constraint = GridConstraint::Flexible;
    int constraintCount = 2;

    void Apply() override;
};

}  // namespace lh
