#pragma once
// Layout rectangle of a UI object in its parent's rectangle (the nearest ancestor with a
// RectTransform, or the canvas): anchors are fractions of the parent rect, the pivot a fraction
// of this rect; anchoredPosition places the pivot relative to the anchors' reference point,
// sizeDelta is the size beyond the anchors' span. The Transform's local scale (x, y) scales
// the object and its children about the pivot; Transform position and rotation are not used.
// Units are canvas units (reference pixels); y points up.
#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/core/AncestryWatch.h"

namespace lh {

class Canvas;

class RectTransform : public Component {
public:
    // Maps this object's local space (origin at its pivot) into canvas space:
    // canvas = origin + scale * local. rect is this object's rectangle in local space.
    struct Frame {
        Vec2 origin;
        Vec2 scale{1, 1};
        Rect rect;
        // A local point in canvas space.
        Vec2 ToCanvas(Vec2 local) const {
            return {origin.x + scale.x * local.x, origin.y + scale.y * local.y};
        }
        // The rect in canvas space.
        Rect CanvasRect() const;
    };

    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition;
    Vec2 sizeDelta{100, 100};

    // Sets both anchors at once.
    void SetAnchors(Vec2 min, Vec2 max) {
        anchorMin = min;
        anchorMax = max;
    }
    // Fills the parent rect, inset on every side by the margin.
    void Stretch(float margin = 0);

    // This object's frame, computed through its parents.
    Frame CanvasFrame() const;
    // The frame its anchors refer to: the parent RectTransform's, or the whole canvas.
    Frame ParentFrame() const;
    // The frame its fields give inside a known parent frame (a walk down the tree that already
    // holds the parent's frame). Not for a root canvas's own object: that covers the canvas.
    Frame FrameIn(const Frame& parent) const;
    // The rectangle in canvas space (scales applied).
    Rect CanvasRect() const { return CanvasFrame().CanvasRect(); }
    // The unscaled size of the rectangle.
    Vec2 Size() const;
    // Sets sizeDelta so that the rectangle has this size with the current anchors.
    void SetSize(Vec2 size);

    // The canvas at the root of this object's hierarchy, or null.
    Canvas* RootCanvas() const;
    // The nearest ancestor's RectTransform, or null.
    RectTransform* ParentRect() const;

private:
    // What the hierarchy around this object holds, found again after components or parents
    // changed on it or above it.
    struct Links {
        Canvas* own = nullptr;
        Canvas* root = nullptr;
        RectTransform* parent = nullptr;
    };
    const Links& Linked() const;
    mutable Links _links;
    mutable AncestryWatch _watch;
};

}  // namespace lh
