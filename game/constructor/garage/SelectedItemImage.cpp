/*
 * Keeps the start point apart from the current position, so each shift is computed afresh from it.
 */
#include "game/constructor/garage/SelectedItemImage.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace lh {

void SelectedItemImage::SetPosition(Vec2 position) {
    _startPosition = position;
    if (auto* rect = GetComponent<RectTransform>()) rect->anchoredPosition = position;
}

void SelectedItemImage::SetIcon(const Texture& icon) {
    if (icon.Empty()) return;
    if (auto* image = GetComponent<Image>()) {
        image->sprite = icon;
        image->preserveAspect = true;
        // White leaves the sprite's own colours untinted.
        image->color = Color::White();
    }
}

void SelectedItemImage::SetShiftPosition(Vec2 offset) {
    auto* rect = GetComponent<RectTransform>();
    if (!rect) return;
    const Canvas* canvas = rect->RootCanvas();
    const float scale = canvas && canvas->ScaleFactor() > 0 ? canvas->ScaleFactor() : 1;
    // The offset is the whole distance from the start, so repeated calls do not add up. At scale
    // 2, 30 screen pixels become 15 canvas units.
    rect->anchoredPosition = _startPosition + offset * (1 / scale);
}

}  // namespace lh
