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
class Renderable;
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

    // The enabled cameras on active objects, in creation order.
    const std::vector<Camera*>& ActiveCameras();

private:
    // Collects the scene's cameras and renderables again when components came or went.
    void RefreshComponents();
    struct Overlay {
        OverlayId id;
        int order;
        std::function<void(Renderer2D&)> draw;
    };
    Scene& _scene;
    std::vector<Overlay> _overlays;
    OverlayId _nextOverlay = 0;
    // Kept from frame to frame so a steady frame allocates nothing.
    uint64_t _collected = ~uint64_t{0};
    std::vector<Camera*> _cameras, _activeCameras, _frameCameras;
    struct Entry {
        Renderable* renderable;
        float z;
        size_t index;
    };
    // The enabled renderables on active objects in drawing order, into order.
    void SortDrawOrder(std::vector<Entry>& order);
    void DrawCamera(Renderer2D& renderer, Camera& camera, const std::vector<Entry>& order);
    std::vector<Renderable*> _renderables;
    std::vector<Entry> _drawOrder;
    std::vector<Overlay> _overlaysNow;
};

}  // namespace lh
