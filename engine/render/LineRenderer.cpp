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
    std::vector<Vec2>& px = _px;
    px.clear();
    if (useWorldSpace) {
        for (const Vec3& p : positions) px.push_back(view.ToPixels(p.xy()));
    } else {
        _local.clear();
        for (const Vec3& p : positions) _local.push_back(p.xy());
        LocalToPixels(_local, view, px);
    }
    // Width and colour follow the distance along the line, as a fraction of its length.
    std::vector<float>& along = _along;
    along.assign(px.size(), 0);
    for (size_t i = 1; i < px.size(); ++i) along[i] = along[i - 1] + Vec2::Distance(px[i - 1], px[i]);
    const float length = along.back();
    _widths.resize(px.size());
    _colors.resize(px.size());
    for (size_t i = 0; i < px.size(); ++i) {
        float t = length > 0 ? along[i] / length : 0;
        _widths[i] = Lerp(startWidth, endWidth, t) * view.pixelsPerUnit;
        _colors[i] = Color::Lerp(startColor, endColor, t);
    }
    view.renderer.DrawPolyline(px, _widths, _colors, loop);
}

}  // namespace lh
