/*
 * Draws a string at the transform's position, converting font size and wrap width from world units
 * to pixels for the renderer's style.
 */
#include "engine/render/TextRenderer.h"

#include "engine/core/Transform.h"

namespace lh {

void TextRenderer::Draw(const RenderView& view) {
    if (text.empty()) return;
    const Transform& t = transform();
    // Only the vertical scale counts, so stretching the object sideways neither widens the glyphs
    // nor the wrap width.
    const float scale = t.LossyScale().y;
    TextStyle style;
    style.size = size * scale * view.pixelsPerUnit;
    style.color = color;
    style.align = alignment;
    style.vAlign = verticalAlignment;
    style.maxWidth = maxWidth * scale * view.pixelsPerUnit;
    style.bold = bold;
    style.rotation = t.Rotation();
    view.renderer.DrawText(text, view.ToPixels(t.Position().xy()), style);
}

}  // namespace lh
