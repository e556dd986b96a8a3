#pragma once
// Base of the components that place their object's active children (in hierarchy order)
// inside the object's rectangle minus the padding. Children are anchored to the top-left
// corner and keep their pivots; the canvas system lays everything out before each raycast
// and draw, children's groups before their parents'.
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/TextAnchor.h"

namespace lh {

class GameObject;
class RectTransform;

class LayoutGroup : public Component {
public:
    struct Padding {
        float left = 0, right = 0, top = 0, bottom = 0;
    };

    Padding padding;
    // Where the block of children sits when it is smaller than the area.
    TextAnchor childAlignment = TextAnchor::UpperLeft;
    // Resizes the object to hold its children (width of a row, height of a grid).
    bool fitContent = false;

    // Places the children now.
    virtual void Apply() = 0;
    // Applies every enabled layout group of the active subtree, deepest first.
    static void LayoutSubtree(GameObject& root);

protected:
    // The RectTransforms of the active children, in order.
    const std::vector<RectTransform*>& Children();
    // Anchors the child to the parent's top-left corner and puts its top-left corner at
    // (x right, y down) from there, with the given size.
    static void Place(RectTransform& child, float x, float y, Vec2 size);

private:
    // Kept so laying out every frame allocates nothing.
    std::vector<RectTransform*> _children;
};

}  // namespace lh
