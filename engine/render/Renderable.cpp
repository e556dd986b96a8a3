/*
 * Maps a renderable's local points to a camera's pixels: each is scaled, rotated and moved into
 * the world, then passed to the view's ToPixels.
 */
#include "engine/render/Renderable.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace lh {

RenderView::RenderView(Renderer2D& r, const Camera& c)
    : renderer(r),
      camera(c),
      eye(c.transform().Position().xy()),
      pixelsPerUnit(c.PixelsPerUnit()),
      viewport(c.ViewportSize()) {}

void Renderable::LocalToPixels(const std::vector<Vec2>& local, const RenderView& view,
                               std::vector<Vec2>& out) const {
    const Transform& t = transform();
    const Vec2 origin = t.Position().xy();
    const Vec3 scale = t.LossyScale();
    const float r = t.Rotation() * kDeg2Rad, c = std::cos(r), s = std::sin(r);
    // out must not be the same vector as local, which would be emptied here before it is read.
    out.clear();
    for (Vec2 p : local) {
        Vec2 scaled{p.x * scale.x, p.y * scale.y};
        out.push_back(view.ToPixels(origin + Vec2{scaled.x * c - scaled.y * s, scaled.x * s + scaled.y * c}));
    }
}

}  // namespace lh
