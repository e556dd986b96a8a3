/*
 * Derives a column count from the constraint, measures the block of cells, optionally resizes the
 * object to it, then aligns the block inside the padding. The area is read after SetSize, so
 * alignment uses the new size.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <cmath>

#include "engine/ui/RectTransform.h"

namespace lh {

void GridLayoutGroup::Apply() {
    auto* self = GetComponent<RectTransform>();
    if (!self) return;
    const std::vector<RectTransform*>& children = Children();
    int n = static_cast<int>(children.size());
    Vec2 pad{padding.left + padding.right, padding.top + padding.bottom};
    int count = std::max(1, constraintCount);
    int columns;
    if (constraint == GridConstraint::FixedColumnCount) {
        columns = count;
    } else if (constraint == GridConstraint::FixedRowCount) {
        // Rounds up: 7 children in 3 rows give 9 / 3 = 3 columns.
        columns = std::max(1, (n + count - 1) / count);
    } else {
        float width = self->Size().x - pad.x;
        // The last column needs no spacing after it, hence the extra one: width 320, cells 100 and
        // spacing 10 give 330 / 110 = 3.
        columns = std::max(1, static_cast<int>(std::floor((width + spacing.x) / (cellSize.x + spacing.x))));
    }
    // Unfilled columns are left out of the block; an empty grid still measures one cell.
    int usedColumns = std::max(1, std::min(columns, n));
    int rows = std::max(1, (n + columns - 1) / columns);
    Vec2 block{usedColumns * cellSize.x + (usedColumns - 1) * spacing.x,
               rows * cellSize.y + (rows - 1) * spacing.y};
    if (fitContent) {
        Vec2 size = self->Size();
        if (constraint == GridConstraint::FixedRowCount)
            size.x = block.x + pad.x;
        else
            size.y = block.y + pad.y;
        self->SetSize(size);
    }

    Vec2 area = self->Size() - pad;
    Vec2 f = AnchorFractions(childAlignment);
    float x0 = padding.left + (area.x - block.x) * f.x, y0 = padding.top + (area.y - block.y) * f.y;
    for (int i = 0; i < n; ++i) {
        int col = i % columns, row = i / columns;
        Place(*children[i], x0 + col * (cellSize.x + spacing.x), y0 + row * (cellSize.y + spacing.y),
              cellSize);
    }
}

}  // namespace lh
