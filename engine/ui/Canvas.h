#pragma once
// Root of a screen-space UI tree. Canvas space is the screen scaled to the reference
// resolution: the scale factor blends the width and height ratios of screen to reference
// (logarithmically, by matchWidthOrHeight: 0 follows the width, 1 the height). Its object's
// RectTransform always covers the whole canvas. Canvases draw in ascending sortingOrder
// (equal orders in creation order); a canvas below another canvas is not a root and only
// lays out.
#include "engine/base/Math.h"
#include "engine/core/Component.h"

namespace lh {

class Canvas : public Component {
public:
    Vec2 referenceResolution{1920, 1080};
    float matchWidthOrHeight = 0.5f;
    int sortingOrder = 0;

    // Screen pixels per canvas unit.
    float ScaleFactor() const;
    // Size of the canvas in canvas units.
    Vec2 Size() const;
    Vec2 ScreenToCanvas(Vec2 screen) const { return screen / ScaleFactor(); }
    Vec2 CanvasToScreen(Vec2 canvas) const { return canvas * ScaleFactor(); }
    // True when no ancestor holds a canvas.
    bool IsRoot() const;

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace lh
