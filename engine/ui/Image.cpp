/*
 * Draws an image along one of two paths. A partial radial fill builds the shape as a polygon, cuts
 * a pie from it and fills that; other images use the renderer's own shapes, under a clip rectangle
 * when a bar is partial. Angles are in degrees from the right, with Top at 90 and at the larger y.
 */
#include "engine/ui/Image.h"

#include <cmath>
#include <vector>

#include "engine/render/Renderer2D.h"

namespace lh {

namespace {

// The shape's outline as a counter-clockwise polygon.
std::vector<Vec2> ShapePolygon(ImageShape shape, Rect r, float radius) {
    std::vector<Vec2> out;
    Vec2 c = r.Center();
    if (shape == ImageShape::Circle) {
        float rad = std::min(r.w, r.h) / 2;
        for (int i = 0; i < 64; ++i) out.push_back(c + Vec2{rad, 0}.Rotated(i * 360.0f / 64));
        return out;
    }
    // Half the shorter side is the limit, so corner arcs cannot overlap: a 200 by 40 rectangle
    // allows at most 20.
    radius = shape == ImageShape::RoundedRect ? std::clamp(radius, 0.0f, std::min(r.w, r.h) / 2) : 0;
    const Vec2 corners[4] = {{r.x + r.w - radius, r.y + radius},
                             {r.x + r.w - radius, r.y + r.h - radius},
                             {r.x + radius, r.y + r.h - radius},
                             {r.x + radius, r.y + radius}};
    // Pairs with corners: each arc turns 90 degrees from its start angle, so the first runs from
    // -90 to 0.
    const float startAngle[4] = {-90, 0, 90, 180};
    for (int k = 0; k < 4; ++k) {
        // One point is enough for a square corner; an arc of radius 0 would repeat it nine times.
        if (radius <= 0) {
            out.push_back(corners[k]);
            continue;
        }
        // Both ends of the arc are included, and the straight sides come from joining one arc's
        // end to the next one's start.
        for (int i = 0; i <= 8; ++i)
            out.push_back(corners[k] + Vec2{radius, 0}.Rotated(startAngle[k] + i * 90.0f / 8));
    }
    return out;
}

// Distance from c along the direction to the edge of the convex polygon around c.
float RayToEdge(const std::vector<Vec2>& poly, Vec2 c, Vec2 dir) {
    // Zero stands for no hit yet, and is returned if no edge is hit.
    float best = 0;
    for (size_t i = 0; i < poly.size(); ++i) {
        Vec2 a = poly[i] - c, e = poly[(i + 1) % poly.size()] - poly[i];
        float den = Vec2::Cross(dir, e);
        if (std::abs(den) < 1e-9f) continue;
        // Solves dir * t = a + e * u: t is the distance along the ray, u the position along the
        // edge from 0 to 1.
        float t = Vec2::Cross(a, e) / den, u = Vec2::Cross(a, dir) / den;
        // The slack on u keeps a ray through a corner from slipping between two edges; t > 0 drops
        // edges behind c.
        if (t > 0 && u >= -1e-4f && u <= 1 + 1e-4f && (best == 0 || t < best)) best = t;
    }
    return best;
}

float StartAngle(FillOrigin origin) {
    switch (origin) {
        case FillOrigin::Right:
            return 0;
        case FillOrigin::Top:
            return 90;
        case FillOrigin::Left:
            return 180;
        case FillOrigin::Bottom:
            return 270;
    }
    return 90;
}

// The part of the polygon swept from the start angle by amount of a full turn.
std::vector<Vec2> Pie(const std::vector<Vec2>& poly, Vec2 c, float start, float amount, bool clockwise) {
    float sweep = amount * 360, dirSign = clockwise ? -1.0f : 1.0f;
    auto pointAt = [&](float deg) {
        Vec2 d = Vec2{1, 0}.Rotated(deg);
        return c + d * RayToEdge(poly, c, d);
    };
    // The polygon's corners inside the sweep, ordered along it.
    std::vector<std::pair<float, Vec2>> inside;
    for (Vec2 p : poly) {
        float deg = std::atan2(p.y - c.y, p.x - c.x) * kRad2Deg;
        // Degrees travelled from the start in the fill direction; 720 keeps the fmod input
        // positive. Clockwise from 90, a corner at 45 gives 45.
        float along = std::fmod((deg - start) * dirSign + 720.0f, 360.0f);
        // Corners exactly on either limit are left out, since pointAt adds the two end points.
        if (along > 0 && along < sweep) inside.push_back({along, p});
    }
    std::sort(inside.begin(), inside.end(), [](auto& a, auto& b) { return a.first < b.first; });
    std::vector<Vec2> out{c, pointAt(start)};
    for (auto& [along, p] : inside) out.push_back(p);
    out.push_back(pointAt(start + dirSign * sweep));
    return out;
}

// Where a bar fill shows: the part of the rect from the origin side.
Rect BarRect(Rect r, FillMethod method, FillOrigin origin, float amount) {
    // Only Right and Top are tested, so a vertical fill left at the default origin Left grows from
    // the bottom.
    if (method == FillMethod::Horizontal) {
        float w = r.w * amount;
        return {origin == FillOrigin::Right ? r.x + r.w - w : r.x, r.y, w, r.h};
    }
    float h = r.h * amount;
    return {r.x, origin == FillOrigin::Top ? r.y + r.h - h : r.y, r.w, h};
}

Rect AspectFit(Rect r, const Texture& t) {
    if (t.Width() <= 0 || t.Height() <= 0 || r.w <= 0 || r.h <= 0) return r;
    float aspect = static_cast<float>(t.Width()) / t.Height();
    // A 200 by 100 rectangle is wider than a square texture (2 > 1), so height decides and the
    // result is 100 by 100.
    Vec2 size = r.w / r.h > aspect ? Vec2{r.h * aspect, r.h} : Vec2{r.w, r.w / aspect};
    Vec2 c = r.Center();
    return {c.x - size.x / 2, c.y - size.y / 2, size.x, size.y};
}

}  // namespace

void Image::Draw(Renderer2D& renderer, const DrawArgs& args) {
    Color fill = DrawColor(args.alpha);
    float amount = type == ImageType::Filled ? Clamp01(fillAmount) : 1.0f;
    if (amount <= 0 || args.rect.w <= 0 || args.rect.h <= 0) return;
    Rect r = sprite.Empty() || !preserveAspect ? args.rect : AspectFit(args.rect, sprite);
    float radius = cornerRadius * args.unitScale;
    bool partial = amount < 1;

    // A full radial fill has amount 1 and takes the ordinary path below. A partial one returns
    // here, without an outline.
    if (partial && fillMethod == FillMethod::Radial360) {
        if (fill.a > 0) {
            std::vector<Vec2> poly = ShapePolygon(sprite.Empty() ? shape : ImageShape::Rect, r, radius);
            renderer.FillPolygon(Pie(poly, r.Center(), StartAngle(fillOrigin), amount, fillClockwise), fill);
        }
        return;
    }
    // The clip also cuts the outline and must be matched by the PopClip at the end, so nothing
    // between may return.
    if (partial) renderer.PushClip(BarRect(r, fillMethod, fillOrigin, amount));
    if (fill.a > 0) {
        if (!sprite.Empty())
            renderer.DrawTexture(sprite, r, fill);
        else if (shape == ImageShape::Circle)
            renderer.FillCircle(r.Center(), std::min(r.w, r.h) / 2, fill);
        else if (shape == ImageShape::RoundedRect)
            renderer.FillRoundedRect(r, radius, fill);
        else
            renderer.FillRect(r, fill);
    }
    // The outline fades with the group alpha but ignores the tint.
    Color line = outlineColor.WithAlpha(outlineColor.a * args.alpha);
    if (outlineWidth > 0 && line.a > 0 && sprite.Empty()) {
        float width = outlineWidth * args.unitScale;
        if (shape == ImageShape::Circle)
            renderer.DrawPolyline(ShapePolygon(shape, r, 0), width, line, true);
        else
            renderer.DrawRoundedRect(r, shape == ImageShape::RoundedRect ? radius : 0, width, line);
    }
    if (partial) renderer.PopClip();
}

}  // namespace lh
