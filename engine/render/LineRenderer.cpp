#include "engine/render/LineRenderer.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/render/Renderer2D.h"
#include "engine/render/Tessellation.h"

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
    // The same line as last frame: its triangles are drawn again. A translucent line is
    // flattened by the renderer so its joins do not darken.
    const bool translucent = std::any_of(_colors.begin(), _colors.end(), [](Color c) { return c.a < 1; });
    if (translucent) {
        view.renderer.DrawPolyline(px, _widths, _colors, loop);
        return;
    }
    if (!_cached || px != _cachedPx || _widths != _cachedWidths || _colors != _cachedColors ||
        loop != _cachedLoop) {
        _cached = true;
        std::swap(px, _cachedPx);
        std::swap(_widths, _cachedWidths);
        std::swap(_colors, _cachedColors);
        _cachedLoop = loop;
        _triangles.Clear();
        Tessellation::Stroke(_cachedPx, _cachedWidths, _cachedColors, loop, _triangles,
                             Renderer2D::kMaxJoinGap);
    }
    view.renderer.FillTriangles(_triangles.vertices, _triangles.colors);
}

}  // namespace lh
