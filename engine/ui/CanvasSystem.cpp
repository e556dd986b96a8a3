#include "engine/ui/CanvasSystem.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"

namespace lh {

namespace {

std::optional<Rect> Intersect(const std::optional<Rect>& a, Rect b) {
    if (!a) return b;
    float x0 = std::max(a->x, b.x), y0 = std::max(a->y, b.y);
    float x1 = std::min(a->x + a->w, b.x + b.w), y1 = std::min(a->y + a->h, b.y + b.h);
    return Rect{x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

Rect Scaled(Rect r, float s) {
    return {r.x * s, r.y * s, r.w * s, r.h * s};
}

struct Inherited {
    RectTransform::Frame frame;
    std::optional<Rect> clip;
    float alpha = 1;
    bool blocks = true;
};

}  // namespace

CanvasSystem::CanvasSystem(Scene& scene) : _scene(scene) {
    _overlay = scene.System<RenderSystem>().AddOverlay(kOverlayOrder, [this](Renderer2D& r) { Draw(r); });
}

CanvasSystem::~CanvasSystem() {
    // The render system may already be gone when the scene unloads.
    if (auto* rs = _scene.FindSystem<RenderSystem>()) rs->RemoveOverlay(_overlay);
}

Vec2 CanvasSystem::ScreenSize() const {
    if (auto* r = _scene.engine().GetService<Renderer2D>()) return r->MainOutputSize();
    return _scene.engine().input().ScreenSize();
}

const std::vector<Canvas*>& CanvasSystem::RootCanvases() {
    if (_scene.StructureChanges() != _collected) {
        _collected = _scene.StructureChanges();
        _scene.FindObjectsOfType(_canvases, true);
        // Being nested in another canvas changes only with the components or the parents.
        std::erase_if(_canvases, [](const Canvas* c) { return !c->IsRoot(); });
    }
    std::vector<Canvas*>& out = _roots;
    out.clear();
    for (Canvas* c : _canvases)
        if (c->IsActiveAndEnabled()) out.push_back(c);
    // By sorting order, equal ones in creation order (insertion sort: stable, no buffer, few canvases).
    for (size_t i = 1; i < out.size(); ++i)
        for (size_t k = i; k > 0 && out[k]->sortingOrder < out[k - 1]->sortingOrder; --k)
            std::swap(out[k - 1], out[k]);
    return out;
}

void CanvasSystem::Refresh() {
    _elements.clear();
    for (Canvas* c : RootCanvases()) {
        LayoutGroup::LayoutSubtree(c->gameObject());
        Collect(*c);
    }
}

void CanvasSystem::Collect(Canvas& canvas) {
    const float scale = canvas.ScaleFactor();
    Vec2 size = canvas.Size();
    auto visit = [&](auto&& self, GameObject& go, Inherited in) -> void {
        if (!go.ActiveSelf() || !go.IsAlive()) return;
        if (auto* rt = go.GetComponent<RectTransform>()) in.frame = rt->FrameIn(in.frame);
        // The components are walked in place (no lists made): this runs for every pointer
        // event and every drawn frame.
        for (const auto& c : go.Components())
            if (auto* g = dynamic_cast<CanvasGroup*>(c.get()); g && g->IsAlive() && g->IsActiveAndEnabled()) {
                in.alpha *= Clamp01(g->alpha);
                in.blocks = in.blocks && g->blocksRaycasts;
            }
        Rect screenRect = Scaled(in.frame.CanvasRect(), scale);
        for (const auto& c : go.Components())
            if (auto* g = dynamic_cast<Graphic*>(c.get()); g && g->IsAlive() && g->IsActiveAndEnabled())
                _elements.push_back({g, &canvas, screenRect, in.clip, scale * std::abs(in.frame.scale.y),
                                     in.alpha, in.blocks});
        for (const auto& c : go.Components())
            if (auto* m = dynamic_cast<RectMask*>(c.get()); m && m->IsAlive() && m->IsActiveAndEnabled())
                in.clip = Intersect(in.clip, screenRect);
        Transform& t = go.transform();
        for (int i = 0; i < t.ChildCount(); ++i) self(self, t.GetChild(i)->gameObject(), in);
    };
    Inherited root;
    root.frame.rect = {0, 0, size.x, size.y};
    visit(visit, canvas.gameObject(), root);
}

void CanvasSystem::Draw(Renderer2D& renderer) {
    Refresh();
    bool clipped = false;
    const std::optional<Rect>* current = nullptr;
    for (const Element& e : _elements) {
        if (!current || *current != e.clip) {
            if (clipped) renderer.PopClip();
            clipped = e.clip.has_value();
            if (clipped) renderer.PushClip(*e.clip);
            current = &e.clip;
        }
        e.graphic->Draw(renderer, {e.rect, e.unitScale, e.alpha});
    }
    if (clipped) renderer.PopClip();
}

}  // namespace lh
