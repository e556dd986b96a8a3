#pragma once
// Base of the components a camera draws (sprites, lines, world text, particles). The
// RenderSystem finds them every frame; a disabled one or one on an inactive object is skipped.
#include <vector>

#include "engine/base/Math.h"
#include "engine/core/Component.h"

namespace lh {

class Camera;
class Renderer2D;

// What a renderable needs to draw for one camera: the renderer and the world-to-pixel mapping.
struct RenderView {
    Renderer2D& renderer;
    const Camera& camera;
    // Camera position, pixels per world unit and viewport size, taken once per camera and frame.
    Vec2 eye;
    float pixelsPerUnit = 1;
    Vec2 viewport;

    RenderView(Renderer2D& r, const Camera& c);
    // Pixel position (bottom-left origin) of a world point.
    Vec2 ToPixels(Vec2 world) const { return (world - eye) * pixelsPerUnit + viewport / 2; }
};

class Renderable : public Component {
public:
    // Higher draws on top; ties go by z (larger z is farther, drawn first), then creation order.
    int sortingOrder = 0;

    // Draws this component for one camera.
    virtual void Draw(const RenderView& view) = 0;

protected:
    // Local points of the transform to pixels of the view (one walk up the parent chain), into out.
    void LocalToPixels(const std::vector<Vec2>& local, const RenderView& view, std::vector<Vec2>& out) const;
};

}  // namespace lh
