/*
 * Draws a render texture over the graphic's rectangle, or nothing without a texture or an area.
 */
#include "engine/ui/RawImage.h"

#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer2D.h"

namespace lh {

void RawImage::Draw(Renderer2D& renderer, const DrawArgs& args) {
    if (!texture || args.rect.w <= 0 || args.rect.h <= 0) return;
    renderer.DrawTexture(*texture, args.rect, DrawColor(args.alpha));
}

}  // namespace lh
