#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PadNavigation.h"

namespace lh {

void Canvas::Awake() {
    // The UI systems exist from the first canvas on; creating them here keeps later frames from
    // adding systems while the engine walks them.
    scene().System<CanvasSystem>().Add(this);
    scene().System<EventSystem>();
    scene().System<PadNavigation>();
}

void Canvas::OnDestroy() {
    if (auto* canvases = scene().FindSystem<CanvasSystem>()) canvases->Remove(this);
}

float Canvas::ScaleFactor() const {
    Vec2 screen = scene().System<CanvasSystem>().ScreenSize();
    if (screen.x <= 0 || screen.y <= 0 || referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1;
    float logW = std::log2(screen.x / referenceResolution.x),
          logH = std::log2(screen.y / referenceResolution.y);
    return std::exp2(Lerp(logW, logH, Clamp01(matchWidthOrHeight)));
}

Vec2 Canvas::Size() const {
    return scene().System<CanvasSystem>().ScreenSize() / ScaleFactor();
}

bool Canvas::IsRoot() const {
    for (const Transform* t = transform().Parent(); t; t = t->Parent())
        if (t->gameObject().GetComponent<Canvas>()) return false;
    return true;
}

}  // namespace lh
