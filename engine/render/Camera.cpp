/*
 * Maps between world units and viewport pixels, and picks a scene's main camera. The conversions
 * share one scale from PixelsPer and put the camera's position at the centre of the view, so
 * ScreenToWorld undoes WorldToScreen. The viewport size is fetched anew on each call, so a new
 * target texture counts from the next call.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer2D.h"

namespace lh {

void Camera::Awake() {
    scene().System<RenderSystem>();
}

Vec2 Camera::ViewportSize() const {
    if (targetTexture) return targetTexture->Size();
    if (const Renderer2D* r = engine().GetService<Renderer2D>()) return r->MainOutputSize();
    return input().ScreenSize();
}

float Camera::PixelsPerUnit() const {
    return PixelsPer(ViewportSize());
}

float Camera::PixelsPer(Vec2 viewport) const {
    // A view 1080 pixels high with orthographicSize 5 gives 1080 / 10 = 108. The floor of 1e-4
    // keeps a zero size from dividing by zero and a negative one from flipping the picture.
    return viewport.y / (2 * std::max(orthographicSize, 1e-4f));
}

Vec2 Camera::WorldToScreen(Vec3 world) const {
    const Vec2 view = ViewportSize();
    return (world.xy() - transform().Position().xy()) * PixelsPer(view) + view / 2;
}

Vec2 Camera::ScreenToWorld(Vec2 screen) const {
    const Vec2 view = ViewportSize();
    return (screen - view / 2) / PixelsPer(view) + transform().Position().xy();
}

Rect Camera::WorldBounds() const {
    const Vec2 view = ViewportSize();
    Vec2 half = view / (2 * PixelsPer(view));
    Vec2 c = transform().Position().xy();
    return {c.x - half.x, c.y - half.y, half.x * 2, half.y * 2};
}

Camera* Camera::Main(const Scene& scene) {
    // The render system keeps the scene's cameras; before any camera woke (a scene being built)
    // there is none yet and the scene is searched.
    RenderSystem* system = scene.FindSystem<RenderSystem>();
    std::vector<Camera*> found;
    if (!system) found = scene.FindObjectsOfType<Camera>();
    Camera* lowest = nullptr;
    for (Camera* c : system ? system->ActiveCameras() : found) {
        if (!c->Enabled()) continue;
        if (c->gameObject().CompareTag("MainCamera")) return c;
        // Strictly less, so among equal depths the camera met first stays.
        if (!lowest || c->depth < lowest->depth) lowest = c;
    }
    return lowest;
}

}  // namespace lh
