#pragma once
// An orthographic camera looking down the z axis from its transform's position (rotation is
// not applied). Screen positions are pixels of its viewport, origin bottom-left, y up (the
// convention of Input); the viewport is its target texture, else the main output of the
// renderer service, else Input::ScreenSize(). The world aspect is kept: one world unit is the
// same number of pixels on both axes.
#include <cstdint>
#include <memory>

#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace lh {

class RenderTexture;
class Scene;

class Camera : public Component {
public:
    // Half of the visible height in world units.
    float orthographicSize = 5;
    Color backgroundColor = Color::Hex(0x2B3A4A);
    // False draws over what earlier cameras left (overlay cameras).
    bool clearBackground = true;
    // Cameras draw in ascending depth; a later one is on top.
    float depth = 0;
    // Bit per GameObject layer that this camera draws.
    uint32_t cullingMask = 0xFFFFFFFFu;
    // Draws into this texture instead of the main output when set.
    std::shared_ptr<RenderTexture> targetTexture;

    // Raised after the camera has drawn, with its target still bound (grab pictures here).
    Event<Camera&> PostRender;

    // Viewport size in pixels.
    Vec2 ViewportSize() const;
    float PixelsPerUnit() const;
    // Screen pixel position of a world point.
    Vec2 WorldToScreen(Vec3 world) const;
    // World point (z = 0) under a screen pixel position.
    Vec2 ScreenToWorld(Vec2 screen) const;
    // The world rectangle the camera sees.
    Rect WorldBounds() const;

    // The first enabled camera tagged "MainCamera", else the enabled camera of lowest depth; may be null.
    static Camera* Main(const Scene& scene);

protected:
    // Makes sure the scene has a RenderSystem to draw this camera.
    void Awake() override;

private:
    // Pixels per world unit for a viewport of this size (the size is read once per call).
    float PixelsPer(Vec2 viewport) const;
};

}  // namespace lh
