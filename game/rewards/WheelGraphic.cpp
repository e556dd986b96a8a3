/*
 * Paints the wheel from flat wedges, spokes, a rim and a hub, in that order, so that lines cover
 * the wedge edges and the hub covers the point where the spokes meet. Wedges and spokes share the
 * same start angles and follow the transform's rotation.
 */
#include "game/rewards/WheelGraphic.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/Renderer2D.h"

namespace lh {
namespace {

constexpr float kDegToRad = 3.14159265358979f / 180;

// A point of the circle at a clockwise angle from the top (screen y grows downwards).
Vec2 OnCircle(Vec2 centre, float radius, float clockwiseDegrees) {
    const float a = clockwiseDegrees * kDegToRad;
    return {centre.x + radius * std::sin(a), centre.y - radius * std::cos(a)};
}

}  // namespace

void WheelGraphic::Draw(Renderer2D& renderer, const DrawArgs& args) {
    const Vec2 centre = args.rect.Center();
    const float radius = std::min(args.rect.w, args.rect.h) / 2;
    // Rotation is counter-clockwise positive while OnCircle measures clockwise, hence the sign.
    const float turned = -transform().LocalRotation();  // clockwise turn of the face
    const float alpha = DrawColor(args.alpha).a;
    // Without sectors the face is still drawn, as one full wedge of 360 degrees.
    const int n = std::max(sectorCount, 1);
    const float step = sectorCount > 0 ? static_cast<float>(sectorStep) : 360;
    for (int k = 0; k < n; ++k) {
        // The last wedge takes what the integer step leaves over.
        const float from = turned + (k - 0.5f) * step;
        // With 7 sectors of 51 degrees, the last runs from 280.5 to 334.5, 54 degrees wide, and
        // closes the circle.
        const float to = k == n - 1 ? turned + 360 - 0.5f * step : from + step;
        std::vector<Vec2> wedge{centre};
        // About one chord per 6 degrees keeps the arc round.
        const int segments = std::max(4, static_cast<int>((to - from) / 6));
        for (int i = 0; i <= segments; ++i)
            wedge.push_back(OnCircle(centre, radius, from + (to - from) * i / segments));
        Color c = colors.empty() ? color : colors[k % colors.size()];
        renderer.FillPolygon(wedge, c.WithAlpha(c.a * alpha));
    }
    const float width = lineWidth * args.unitScale;
    const Color line = lineColor.WithAlpha(lineColor.a * alpha);
    for (int k = 0; k < n && sectorCount > 1; ++k)
        renderer.DrawPolyline({centre, OnCircle(centre, radius, turned + (k - 0.5f) * step)}, width, line);
    std::vector<Vec2> rim;
    // The rim ignores the turn, since a circle looks the same at any angle.
    for (int i = 0; i < 72; ++i) rim.push_back(OnCircle(centre, radius, i * 5.0f));
    renderer.DrawPolyline(rim, width * 1.6f, line, true);
    renderer.FillCircle(centre, radius * 0.14f, line);
}

}  // namespace lh
