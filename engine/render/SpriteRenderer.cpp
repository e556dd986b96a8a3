/*
 * Draws a sprite either as a stretched, tinted texture or as a shape made of triangles. A shape
 * goes from an outline in local units, through pixel positions, to fill and stroke triangles that
 * are handed to the renderer. Two caches save work: the local outline is kept while its key
 * matches, and the triangles are kept while the pixel points, colours and stroke width are
 * unchanged. A texture takes an early exit that touches neither cache and draws no outline.
 */
#include "engine/render/SpriteRenderer.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/Renderer2D.h"
#include "engine/render/Tessellation.h"

namespace lh {

namespace {

// Shape outlines are built at the size they appear on screen so curves stay smooth (into out).
void Outline(const SpriteRenderer& s, float pixelsPerLocalUnit, std::vector<Vec2>& out) {
    // The floor keeps the division by k below finite when the sprite is scaled to zero.
    const float k = std::max(pixelsPerLocalUnit, 1e-3f);
    const Vec2 half = s.size / 2;
    out.clear();
    switch (s.shape) {
        case SpriteShape::Rectangle:
            out.insert(out.end(),
                       {{-half.x, -half.y}, {half.x, -half.y}, {half.x, half.y}, {-half.x, half.y}});
            return;
        case SpriteShape::RoundedRectangle:
            // Built in pixels so the corner's segment count follows its on-screen radius, then
            // divided back to local units.
            Tessellation::RoundedRectPoints({-half.x * k, -half.y * k, s.size.x * k, s.size.y * k},
                                            s.cornerRadius * k, out);
            for (Vec2& p : out) p = p / k;
            return;
        case SpriteShape::Circle:
            Tessellation::EllipsePoints({}, half, 0,
                                        Tessellation::CircleSegments(std::max(half.x, half.y) * k), out);
            return;
        case SpriteShape::Triangle:
            out.insert(out.end(), {{-half.x, -half.y}, {half.x, -half.y}, {0, half.y}});
            return;
        case SpriteShape::Star: {
            const int n = std::max(2, s.starPoints);
            for (int i = 0; i < 2 * n; ++i) {
                // Vertices start at the top and alternate outer and inner: 5 points give 10
                // vertices, 36 degrees apart.
                float a = kPi / 2 + kPi * i / n, r = i % 2 ? s.starInnerRatio : 1.0f;
                out.push_back({std::cos(a) * half.x * r, std::sin(a) * half.y * r});
            }
            return;
        }
        case SpriteShape::Polygon:
            out = s.points;
            return;
    }
}

}  // namespace

std::vector<Vec2> SpriteRenderer::LocalOutline() const {
    std::vector<Vec2> out;
    // A fixed 100 pixels per unit sets the curve detail, as no view is known here; flipX is not
    // applied.
    Outline(*this, 100, out);
    return out;
}

void SpriteRenderer::Draw(const RenderView& view) {
    const Transform& t = transform();
    const Vec3 scale = t.LossyScale();
    // The larger axis scale counts, so at scale (2, 1) and 100 pixels per unit an outlineWidth of
    // 0.1 is 20 pixels on every side.
    const float unit = view.pixelsPerUnit * std::max(std::abs(scale.x), std::abs(scale.y));
    if (!texture.Empty()) {
        Vec2 c = view.ToPixels(t.Position().xy());
        Vec2 px{size.x * std::abs(scale.x) * view.pixelsPerUnit,
                size.y * std::abs(scale.y) * view.pixelsPerUnit};
        bool flip = flipX != (scale.x < 0);
        float rotation = t.Rotation() + (scale.y < 0 ? 180 : 0);
        // A vertical mirror equals a half turn plus a horizontal flip, so scale (-1, -1) ends as a
        // plain 180 degree rotation.
        if (scale.y < 0) flip = !flip;
        view.renderer.DrawTexture(texture, {c.x - px.x / 2, c.y - px.y / 2, px.x, px.y}, color, rotation,
                                  flip);
        return;
    }
    // The outline in local units stays while the shape's settings and its size on screen do.
    const OutlineKey key{shape, size, cornerRadius, starPoints, starInnerRatio, unit, flipX};
    // The key does not hold the polygon's points, so that shape is rebuilt on every draw.
    if (shape == SpriteShape::Polygon || !_hasOutline || !(key == _outlineKey)) {
        _hasOutline = true;
        _outlineKey = key;
        Outline(*this, unit, _local);
        if (flipX)
            for (Vec2& p : _local) p.x = -p.x;
    }
    // Redone on every draw, so camera and transform changes show up as different pixels in the
    // comparison below.
    LocalToPixels(_local, view, _px);
    const bool outlined = outlineWidth > 0 && outlineColor.a > 0;
    const float width = outlineWidth * unit;
    // The same pixels and colours as last frame: last frame's triangles are drawn again.
    if (!_cached || _px != _cachedPx || !(color == _cachedColor) || !(outlineColor == _cachedOutlineColor) ||
        width != _cachedWidth) {
        _cached = true;
        // From here the current points are in _cachedPx; _px holds the old ones, kept as a buffer
        // for the next draw.
        std::swap(_px, _cachedPx);
        _cachedColor = color;
        _cachedOutlineColor = outlineColor;
        _cachedWidth = width;
        _fill.Clear();
        _stroke.Clear();
        if (color.a > 0) Tessellation::FillPolygon(_cachedPx, color, _fill);
        // One entry is enough, since Stroke repeats the last value for the remaining points.
        _strokeWidth[0] = width;
        _strokeColor[0] = outlineColor;
        if (outlined)
            Tessellation::Stroke(_cachedPx, _strokeWidth, _strokeColor, true, _stroke,
                                 Renderer2D::kMaxJoinGap);
    }
    if (color.a > 0) view.renderer.FillTriangles(_fill.vertices, _fill.colors);
    if (!outlined) return;
    // A translucent outline is flattened by the renderer so its joins do not darken.
    if (outlineColor.a < 1)
        view.renderer.DrawPolyline(_cachedPx, width, outlineColor, true);
    else
        view.renderer.FillTriangles(_stroke.vertices, _stroke.colors);
}

}  // namespace lh
