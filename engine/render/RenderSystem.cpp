#include "engine/render/RenderSystem.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderable.h"
#include "engine/render/Renderer2D.h"

namespace lh {

namespace {

// Renderables in drawing order: sorting order, then z far to near, then creation order.
std::vector<Renderable*> DrawOrder(const Scene& scene) {
    struct Entry {
        Renderable* r;
        float z;
    };
    std::vector<Entry> entries;
    for (Renderable* r : scene.FindObjectsOfType<Renderable>())
        if (r->Enabled()) entries.push_back({r, r->transform().Position().z});
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        if (a.r->sortingOrder != b.r->sortingOrder) return a.r->sortingOrder < b.r->sortingOrder;
        return a.z > b.z;
    });
    std::vector<Renderable*> out;
    out.reserve(entries.size());
    for (const Entry& e : entries) out.push_back(e.r);
    return out;
}

std::vector<Camera*> CamerasByDepth(const Scene& scene) {
    std::vector<Camera*> cameras;
    for (Camera* c : scene.FindObjectsOfType<Camera>())
        if (c->Enabled()) cameras.push_back(c);
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](Camera* a, Camera* b) { return a->depth < b->depth; });
    return cameras;
}

void DrawCamera(Renderer2D& renderer, Camera& camera, const std::vector<Renderable*>& order) {
    renderer.SetTarget(camera.targetTexture.get());
    if (camera.clearBackground) renderer.Clear(camera.backgroundColor);
    RenderView view(renderer, camera);
    for (Renderable* r : order) {
        int layer = r->gameObject().Layer();
        if (layer >= 0 && layer < 32 && (camera.cullingMask >> layer & 1u)) r->Draw(view);
    }
    camera.PostRender(camera);
}

}  // namespace

RenderSystem::RenderSystem(Scene& scene) : _scene(scene) {}

Renderer2D* RenderSystem::renderer() const {
    return _scene.engine().GetService<Renderer2D>();
}

void RenderSystem::Render() {
    Renderer2D* r = renderer();
    if (!r) return;
    std::vector<Camera*> cameras = CamerasByDepth(_scene);
    auto onMain = std::find_if(cameras.begin(), cameras.end(), [](Camera* c) { return !c->targetTexture; });
    // Without a camera wiping the main output first, last frame's picture would show through.
    if (onMain == cameras.end() || !(*onMain)->clearBackground) {
        r->SetTarget(nullptr);
        r->Clear(Color::Black());
    }
    std::vector<Renderable*> order = DrawOrder(_scene);
    for (Camera* c : cameras)
        if (c->IsAlive() && c->Enabled()) DrawCamera(*r, *c, order);
    r->SetTarget(nullptr);
    // A copy: overlays may add or remove overlays while drawing; a removed one is not called.
    std::vector<Overlay> overlays = _overlays;
    for (const Overlay& o : overlays) {
        if (std::none_of(_overlays.begin(), _overlays.end(), [&](const Overlay& e) { return e.id == o.id; }))
            continue;
        o.draw(*r);
        r->SetTarget(nullptr);
    }
}

void RenderSystem::RenderCamera(Camera& camera) {
    Renderer2D* r = renderer();
    if (!r) return;
    RenderTexture* previous = r->Target();
    DrawCamera(*r, camera, DrawOrder(_scene));
    r->SetTarget(previous);
}

RenderSystem::OverlayId RenderSystem::AddOverlay(int order, std::function<void(Renderer2D&)> draw) {
    OverlayId id = ++_nextOverlay;
    auto at = std::upper_bound(_overlays.begin(), _overlays.end(), order,
                               [](int o, const Overlay& e) { return o < e.order; });
    _overlays.insert(at, Overlay{id, order, std::move(draw)});
    return id;
}

void RenderSystem::RemoveOverlay(OverlayId id) {
    std::erase_if(_overlays, [id](const Overlay& o) { return o.id == id; });
}

}  // namespace lh
