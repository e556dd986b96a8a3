#pragma once
// Base of the UI components that draw in their RectTransform's rectangle (Image, Text).
// Graphics draw in hierarchy order (later siblings and children on top) and are what the
// pointer hits when raycastTarget is on.
#include "engine/base/Math.h"
#include "engine/core/Component.h"

namespace lh {

class Renderer2D;

class Graphic : public Component {
public:
    // Where and how one graphic draws this frame, in screen pixels.
    struct DrawArgs {
        Rect rect;
        // Screen pixels per local unit (canvas scale times the RectTransform scales), for sizes
        // given in units: font size, corner radius, outline width.
        float unitScale = 1;
        // Product of the CanvasGroup alphas above.
        float alpha = 1;
    };

    Color color = Color::White();
    bool raycastTarget = true;

    // Multiplies color while drawing; a Selectable's colour transition sets it.
    Color Tint() const { return _tint; }
    void SetTint(Color tint) { _tint = tint; }
    // color times the tint, with the alpha multiplied by groupAlpha.
    Color DrawColor(float groupAlpha) const;

    virtual void Draw(Renderer2D& renderer, const DrawArgs& args) = 0;

private:
    Color _tint = Color::White();
};

}  // namespace lh
