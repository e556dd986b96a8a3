#include "engine/ui/Text.h"

#include <algorithm>

#include "engine/render/Renderer2D.h"

namespace lh {

TextStyle Text::StyleIn(const Rect& r, float unitScale) const {
    const Vec2 f = AnchorFractions(alignment);
    TextStyle style;
    style.bold = bold;
    style.maxWidth = wrap ? std::max(r.w, 1.0f) : 0;
    style.align = f.x == 0 ? TextAlign::Left : f.x == 1 ? TextAlign::Right : TextAlign::Center;
    style.vAlign = f.y == 0 ? TextVAlign::Top : f.y == 1 ? TextVAlign::Bottom : TextVAlign::Middle;
    style.size = fontSize * unitScale;
    return style;
}

float Text::DrawnSize(Renderer2D& renderer, const Rect& r, float unitScale) {
    if (!bestFit) return fontSize;
    const int lo = static_cast<int>(std::max(1.0f, minFontSize)), hi = static_cast<int>(fontSize);
    if (lo >= hi) return static_cast<float>(lo);
    // The fit found last holds while nothing it depends on changed.
    if (_fit.size > 0 && _fit.renderer == &renderer && _fit.text == text && _fit.width == r.w &&
        _fit.height == r.h && _fit.unitScale == unitScale && _fit.fontSize == fontSize &&
        _fit.minFontSize == minFontSize && _fit.bold == bold && _fit.wrap == wrap)
        return static_cast<float>(_fit.size);
    TextStyle style = StyleIn(r, unitScale);
    Vec2 measured;
    auto fits = [&](int size) {
        style.size = size * unitScale;
        measured = renderer.MeasureText(text, style);
        return measured.x <= r.w + 0.5f && measured.y <= r.h + 0.5f;
    };
    // The largest whole size (in canvas units) between the minimum and fontSize that fits (the
    // minimum when none does). Text grows about in proportion to its size, so after the full
    // size the one its overflow points at is tried, then its neighbour; a search between the
    // largest size known to fit and the smallest known not to settles the rest.
    int best = lo, above = hi + 1;
    auto probe = [&](int size) {
        if (fits(size))
            best = std::max(best, size);
        else
            above = std::min(above, size);
    };
    probe(hi);
    if (above == hi) {
        const float shrink = std::min(r.w / std::max(measured.x, 1.0f), r.h / std::max(measured.y, 1.0f));
        const int guess = std::clamp(static_cast<int>(hi * shrink), lo, hi - 1);
        probe(guess);
        const int next = best == guess ? guess + 1 : guess - 1;
        if (next > best && next < above) probe(next);
        while (best + 1 < above) probe((best + above) / 2);
    }
    _fit = {&renderer, text, r.w, r.h, unitScale, fontSize, minFontSize, bold, wrap, best};
    return static_cast<float>(best);
}

void Text::Draw(Renderer2D& renderer, const DrawArgs& args) {
    const Color c = DrawColor(args.alpha);
    if (text.empty() || c.a <= 0) return;
    const Rect& r = args.rect;
    TextStyle style = StyleIn(r, args.unitScale);
    style.color = c;
    style.size = DrawnSize(renderer, r, args.unitScale) * args.unitScale;
    const Vec2 f = AnchorFractions(alignment);
    renderer.DrawText(text, {r.x + r.w * f.x, r.y + r.h * (1 - f.y)}, style);
}

}  // namespace lh
