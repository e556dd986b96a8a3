#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderable.h"
#include "engine/render/Renderer2D.h"

namespace lh {

namespace {
// A z of NaN sorts as 0, so the order stays a strict one.
float NotNan(float z) {
    return std::isnan(z) ? 0 : z;
}
}  // namespace

RenderSystem::RenderSystem(Scene& scene) : _scene(scene) {}

Renderer2D* RenderSystem::renderer() const {
    return _scene.engine().GetService<Renderer2D>();
}

void RenderSystem::RefreshComponents() {
    if (_scene.StructureChanges() == _collected) return;
    _collected = _scene.StructureChanges();
    _scene.FindObjectsOfType(_cameras, true);
    _scene.FindObjectsOfType(_renderables, true);
}

const std::vector<Camera*>& RenderSystem::ActiveCameras() {
    RefreshComponents();
    _activeCameras.clear();
    for (Camera* c : _cameras)
        if (c->IsAlive() && c->Enabled() && c->gameObject().ActiveInHierarchy()) _activeCameras.push_back(c);
    return _activeCameras;
}

// Renderables in drawing order: sorting order, then z far to near, then creation order.
void RenderSystem::SortDrawOrder(std::vector<Entry>& order) {
    RefreshComponents();
    order.clear();
    for (Renderable* r : _renderables)
        if (r->IsAlive() && r->Enabled() && r->gameObject().ActiveInHierarchy())
            order.push_back({r, NotNan(r->transform().Position().z), order.size()});
    // The creation index breaks ties, so an unstable sort (which needs no buffer) keeps them in order.
    std::sort(order.begin(), order.end(), [](const Entry& a, const Entry& b) {
        if (a.renderable->sortingOrder != b.renderable->sortingOrder)
            return a.renderable->sortingOrder < b.renderable->sortingOrder;
        if (a.z != b.z) return a.z > b.z;
        return a.index < b.index;
    });
}

void RenderSystem::DrawCamera(Renderer2D& renderer, Camera& camera, const std::vector<Entry>& order) {
    renderer.SetTarget(camera.targetTexture.get());
    if (camera.clearBackground) renderer.Clear(camera.backgroundColor);
    RenderView view(renderer, camera);
    for (const Entry& e : order) {
        Renderable* r = e.renderable;
        int layer = r->gameObject().Layer();
        if (r->IsAlive() && layer >= 0 && layer < 32 && (camera.cullingMask >> layer & 1u)) r->Draw(view);
    }
    camera.PostRender(camera);
}

void RenderSystem::Render() {
    Renderer2D* r = renderer();
    if (!r) return;
    // By depth; equal depths in creation order. A list of its own: drawing may ask for the main camera.
    std::vector<Camera*>& cameras = _frameCameras;
    cameras = ActiveCameras();
    for (size_t i = 1; i < cameras.size(); ++i)
        for (size_t k = i; k > 0 && cameras[k]->depth < cameras[k - 1]->depth; --k)
            std::swap(cameras[k - 1], cameras[k]);
    auto onMain = std::find_if(cameras.begin(), cameras.end(), [](Camera* c) { return !c->targetTexture; });
    // Without a camera wiping the main output first, last frame's picture would show through.
    if (onMain == cameras.end() || !(*onMain)->clearBackground) {
        r->SetTarget(nullptr);
        r->Clear(Color::Black());
    }
    SortDrawOrder(_drawOrder);
    for (Camera* c : cameras)
        if (c->IsAlive() && c->Enabled()) DrawCamera(*r, *c, _drawOrder);
    r->SetTarget(nullptr);
    // A copy: overlays may add or remove overlays while drawing; a removed one is not called.
    _overlaysNow = _overlays;
    for (const Overlay& o : _overlaysNow) {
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
    std::vector<Entry> order;
    SortDrawOrder(order);
    DrawCamera(*r, camera, order);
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
