#include "engine/render/SpriteRenderer.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/Renderer2D.h"
#include "engine/render/Tessellation.h"

namespace lh {

namespace {

// Shape outlines are built at the size they appear on screen so curves stay smooth.
std::vector<Vec2> Outline(const SpriteRenderer& s, float pixelsPerLocalUnit) {
    const float k = std::max(pixelsPerLocalUnit, 1e-3f);
    const Vec2 half = s.size / 2;
    switch (s.shape) {
        case SpriteShape::Rectangle:
            return {{-half.x, -half.y}, {half.x, -half.y}, {half.x, half.y}, {-half.x, half.y}};
        case SpriteShape::RoundedRectangle: {
            auto pts = Tessellation::RoundedRectPoints({-half.x * k, -half.y * k, s.size.x * k, s.size.y * k},
                                                       s.cornerRadius * k);
            for (Vec2& p : pts) p = p / k;
            return pts;
        }
        case SpriteShape::Circle:
            return Tessellation::EllipsePoints({}, half, 0,
                                               Tessellation::CircleSegments(std::max(half.x, half.y) * k));
        case SpriteShape::Triangle:
            return {{-half.x, -half.y}, {half.x, -half.y}, {0, half.y}};
        case SpriteShape::Star: {
            std::vector<Vec2> pts;
            const int n = std::max(2, s.starPoints);
            for (int i = 0; i < 2 * n; ++i) {
                float a = kPi / 2 + kPi * i / n, r = i % 2 ? s.starInnerRatio : 1.0f;
                pts.push_back({std::cos(a) * half.x * r, std::sin(a) * half.y * r});
            }
            return pts;
        }
        case SpriteShape::Polygon:
            return s.points;
    }
    return {};
}

}  // namespace

std::vector<Vec2> SpriteRenderer::LocalOutline() const {
    return Outline(*this, 100);
}

void SpriteRenderer::Draw(const RenderView& view) {
    const Transform& t = transform();
    const Vec3 scale = t.LossyScale();
    const float unit = view.pixelsPerUnit * std::max(std::abs(scale.x), std::abs(scale.y));
    if (!texture.Empty()) {
        Vec2 c = view.ToPixels(t.Position().xy());
        Vec2 px{size.x * std::abs(scale.x) * view.pixelsPerUnit,
                size.y * std::abs(scale.y) * view.pixelsPerUnit};
        bool flip = flipX != (scale.x < 0);
        float rotation = t.Rotation() + (scale.y < 0 ? 180 : 0);
        if (scale.y < 0) flip = !flip;
        view.renderer.DrawTexture(texture, {c.x - px.x / 2, c.y - px.y / 2, px.x, px.y}, color, rotation,
                                  flip);
        return;
    }
    std::vector<Vec2> local = Outline(*this, unit);
    if (flipX)
        for (Vec2& p : local) p.x = -p.x;
    std::vector<Vec2> px = LocalToPixels(local, view);
    if (color.a > 0) view.renderer.FillPolygon(px, color);
    if (outlineWidth > 0 && outlineColor.a > 0)
        view.renderer.DrawPolyline(px, outlineWidth * unit, outlineColor, true);
}

}  // namespace lh
