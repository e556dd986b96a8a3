/*
 * Measures the children, optionally fits the object's width to the row, then places them along it.
 * Sizes are kept from before SetSize, so placement uses the widths that were summed.
 */
#include "engine/ui/HorizontalLayoutGroup.h"

#include "engine/ui/RectTransform.h"

namespace lh {

void HorizontalLayoutGroup::Apply() {
    auto* self = GetComponent<RectTransform>();
    if (!self) return;
    const std::vector<RectTransform*>& children = Children();
    std::vector<Vec2> sizes;
    float total = 0;
    for (RectTransform* c : children) {
        sizes.push_back(c->Size());
        total += sizes.back().x;
    }
    // The check keeps the unsigned size() - 1 from wrapping.
    if (!children.empty()) total += spacing * static_cast<float>(children.size() - 1);
    if (fitContent) self->SetSize({padding.left + total + padding.right, self->Size().y});

    Vec2 area = self->Size() - Vec2{padding.left + padding.right, padding.top + padding.bottom};
    Vec2 f = AnchorFractions(childAlignment);
    // With f.x at 0.5, 300 units of area and a 200 unit row start 50 past the padding.
    float x = padding.left + (area.x - total) * f.x;
    for (size_t i = 0; i < children.size(); ++i) {
        Place(*children[i], x, padding.top + (area.y - sizes[i].y) * f.y, sizes[i]);
        x += sizes[i].x + spacing;
    }
}

}  // namespace lh
