#pragma once
// Draws the scene once per frame: every enabled camera by depth (each over the renderables
// of its culling mask, by sorting order, then z far to near, then creation order), then the
// overlays (screen-space UI) on the main output. Uses the engine's Renderer2D service; with
// none it draws nothing.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/SceneSystem.h"

namespace lh {

class Camera;
class Renderer2D;
class Scene;

class RenderSystem : public SceneSystem {
public:
    using OverlayId = uint64_t;

    explicit RenderSystem(Scene& scene);
    // Runs after the other systems' Render.
    int Order() const override { return 1000; }
    void Render() override;

    // Adds a screen-space draw callback run after the cameras; lower order draws first,
    // equal orders in the order they were added.
    OverlayId AddOverlay(int order, std::function<void(Renderer2D&)> draw);
    void RemoveOverlay(OverlayId id);

    // The renderer service of the engine, or null.
    Renderer2D* renderer() const;
    // Draws one camera now (picture grabs into a camera's target outside the frame).
    void RenderCamera(Camera& camera);

private:
    struct Overlay {
        OverlayId id;
        int order;
        std::function<void(Renderer2D&)> draw;
    };
    Scene& _scene;
    std::vector<Overlay> _overlays;
    OverlayId _nextOverlay = 0;
};

}  // namespace lh
