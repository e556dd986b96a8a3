#include "engine/ui/Text.h"

#include "engine/render/Renderer2D.h"

namespace lh {

void Text::Draw(Renderer2D& renderer, const DrawArgs& args) {
    Color c = DrawColor(args.alpha);
    if (text.empty() || c.a <= 0) return;
    const Rect& r = args.rect;
    Vec2 f = AnchorFractions(alignment);
    TextStyle style;
    style.color = c;
    style.bold = bold;
    style.maxWidth = wrap ? std::max(r.w, 1.0f) : 0;
    style.align = f.x == 0 ? TextAlign::Left : f.x == 1 ? TextAlign::Right : TextAlign::Center;
    style.vAlign = f.y == 0 ? TextVAlign::Top : f.y == 1 ? TextVAlign::Bottom : TextVAlign::Middle;
    style.size = fontSize * args.unitScale;
    if (bestFit) {
        // The largest whole size (in canvas units) between the minimum and fontSize that fits.
        int lo = static_cast<int>(std::max(1.0f, minFontSize)), hi = static_cast<int>(fontSize);
        auto fits = [&](int size) {
            style.size = size * args.unitScale;
            Vec2 m = renderer.MeasureText(text, style);
            return m.x <= r.w + 0.5f && m.y <= r.h + 0.5f;
        };
        int best = lo;
        while (lo <= hi) {
            int mid = (lo + hi) / 2;
            if (fits(mid))
                best = mid, lo = mid + 1;
            else
                hi = mid - 1;
        }
        style.size = best * args.unitScale;
    }
    Vec2 anchor{r.x + r.w * f.x, r.y + r.h * (1 - f.y)};
    renderer.DrawText(text, anchor, style);
}

}  // namespace lh
