#include "engine/render/LineRenderer.h"

#include "engine/core/Transform.h"
#include "engine/render/Renderer2D.h"

namespace lh {

std::vector<Vec2> LineRenderer::WorldPoints() const {
    std::vector<Vec2> out;
    out.reserve(positions.size());
    for (const Vec3& p : positions)
        out.push_back(useWorldSpace ? p.xy() : transform().TransformPoint(p.xy()));
    return out;
}

void LineRenderer::Draw(const RenderView& view) {
    if (positions.empty()) return;
    std::vector<Vec2> px;
    px.reserve(positions.size());
    if (useWorldSpace) {
        for (const Vec3& p : positions) px.push_back(view.ToPixels(p.xy()));
    } else {
        std::vector<Vec2> local;
        local.reserve(positions.size());
        for (const Vec3& p : positions) local.push_back(p.xy());
        px = LocalToPixels(local, view);
    }
    // Width and colour follow the distance along the line, as a fraction of its length.
    std::vector<float> along(px.size(), 0);
    for (size_t i = 1; i < px.size(); ++i) along[i] = along[i - 1] + Vec2::Distance(px[i - 1], px[i]);
    const float length = along.back();
    std::vector<float> widths(px.size());
    std::vector<Color> colors(px.size());
    for (size_t i = 0; i < px.size(); ++i) {
        float t = length > 0 ? along[i] / length : 0;
        widths[i] = Lerp(startWidth, endWidth, t) * view.pixelsPerUnit;
        colors[i] = Color::Lerp(startColor, endColor, t);
    }
    view.renderer.DrawPolyline(px, widths, colors, loop);
}

}  // namespace lh
