/*
 * Runs a press as a small state machine: AfterUpdate polls button 0 and calls Press, Move and
 * Release in that order. Press resolves the handlers once from the graphic it hit and keeps them
 * in Refs, so later steps address the same components wherever the pointer goes. The handlers,
 * flags and _data carry the press from frame to frame. Handler calls go through Send, which checks
 * again that the target can still receive them.
 */
#include "engine/ui/EventSystem.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"

namespace lh {

namespace {

// The first enabled component of the object implementing the handler.
template <class H>
Component* HandlerOn(GameObject& go) {
    // A disabled component is passed over, so a later enabled one on the same object can still
    // match.
    for (const auto& c : go.Components())
        if (c->IsActiveAndEnabled() && CachedCast<H>(c.get())) return c.get();
    return nullptr;
}

// The nearest handler from the object up; none when it sits below a non-interactable group.
template <class H>
Component* FindHandler(GameObject* from) {
    // The walk ends at the first object with a handler, even when its group refuses interaction,
    // so a blocked button's press does not fall through to an ancestor.
    for (Transform* t = from ? &from->transform() : nullptr; t; t = t->Parent())
        if (Component* c = HandlerOn<H>(t->gameObject()))
            return CanvasGroup::AllowsInteraction(c->gameObject()) ? c : nullptr;
    return nullptr;
}

template <class H, class F>
void Send(const Ref<Component>& target, F&& call) {
    // The target may be null, as when HandlerOn finds nothing; then no call is made.
    Component* c = target.Get();
    if (c && c->IsActiveAndEnabled() && CanvasGroup::AllowsInteraction(c->gameObject()))
        if (H* h = CachedCast<H>(c)) call(*h);
}

}  // namespace

EventSystem::EventSystem(Scene& scene) : _scene(scene) {}

Graphic* EventSystem::Raycast(Vec2 screen) {
    CanvasSystem& canvases = _scene.System<CanvasSystem>();
    // Lays the UI out again so the hit test sees current rectangles, at the cost of a full refresh
    // per raycast.
    canvases.Refresh();
    const auto& elements = canvases.Elements();
    // Elements are listed bottom first, so walking backwards meets the top-most graphic first.
    for (auto it = elements.rbegin(); it != elements.rend(); ++it) {
        if (!it->blocksRaycasts || !it->graphic->raycastTarget || !it->graphic->IsActiveAndEnabled())
            continue;
        if (!it->rect.Contains(screen) || (it->clip && !it->clip->Contains(screen))) continue;
        return it->graphic;
    }
    return nullptr;
}

bool EventSystem::IsPointerOverUI(int pointerId) {
    const Input& in = _scene.engine().input();
    Vec2 at = in.MousePosition();
    // Without a touch of this id the mouse position stands.
    for (const Touch& t : in.Touches())
        if (t.fingerId == pointerId) at = t.position;
    return Raycast(at) != nullptr;
}

Component* EventSystem::ControlAt(Vec2 screen) {
    Graphic* hit = Raycast(screen);
    GameObject* go = hit ? &hit->gameObject() : nullptr;
    if (Component* down = FindHandler<IPointerDownHandler>(go)) return down;
    return FindHandler<IPointerClickHandler>(go);
}

void EventSystem::AfterUpdate() {
    const Input& in = _scene.engine().input();
    Vec2 at = in.MousePosition();
    // Move runs before Release so the last movement can still start a drag before a click is
    // decided. A press and release within one frame runs all three steps.
    if (in.GetMouseButtonDown(0)) Press(at);
    if (_pressed) Move(at);
    if (_pressed && !in.GetMouseButton(0)) Release(at);
}

void EventSystem::Press(Vec2 at) {
    Graphic* hit = Raycast(at);
    // A press that misses the UI leaves _pressed false, so its moves and release are ignored.
    if (!hit) return;
    GameObject* go = &hit->gameObject();
    Canvas* canvas = nullptr;
    for (const auto& e : _scene.System<CanvasSystem>().Elements())
        if (e.graphic == hit) canvas = e.canvas;
    _canvasScale = canvas ? canvas->ScaleFactor() : 1;
    _pressed = true;
    _dragging = false;
    _eligibleForClick = true;
    _data = {0, at, {}, at};
    // All targets are settled before OnPointerDown runs, so changes made by that handler cannot
    // redirect the press.
    _downHandler = FindHandler<IPointerDownHandler>(go);
    _clickHandler = FindHandler<IPointerClickHandler>(go);
    _dragHandler = FindHandler<IDragHandler>(go);
    Send<IPointerDownHandler>(_downHandler, [&](IPointerDownHandler& h) { h.OnPointerDown(_data); });
}

void EventSystem::Move(Vec2 at) {
    // Must be taken before position is overwritten.
    _data.delta = at - _data.position;
    _data.position = at;
    // Measures straight distance from the press point, not path length. At a canvas scale of 2, a
    // threshold of 10 needs 20 screen pixels.
    if (!_dragging && _dragHandler &&
        Vec2::Distance(at, _data.pressPosition) / _canvasScale >= dragThreshold) {
        _dragging = true;
        _eligibleForClick = false;
        // The drag takes the press over: whatever was pressed is released without a click.
        if (_downHandler && _downHandler.Get() != _dragHandler.Get()) {
            Send<IPointerUpHandler>(_downHandler, [&](IPointerUpHandler& h) { h.OnPointerUp(_data); });
            _downHandler.Reset();
        }
        // Begin-drag is looked up on the drag handler's own object only, and another component
        // there may implement it.
        if (Component* c = _dragHandler.Get())
            Send<IBeginDragHandler>(HandlerOn<IBeginDragHandler>(c->gameObject()),
                                    [&](IBeginDragHandler& h) { h.OnBeginDrag(_data); });
    }
    // The move that crosses the threshold sends OnDrag too, right after begin-drag; a still
    // pointer sends none.
    if (_dragging && _data.delta != Vec2{})
        Send<IDragHandler>(_dragHandler, [&](IDragHandler& h) { h.OnDrag(_data); });
}

void EventSystem::Release(Vec2 at) {
    // Cleared first, so IsPressActive is already false inside the callbacks below.
    _pressed = false;
    Send<IPointerUpHandler>(_downHandler, [&](IPointerUpHandler& h) { h.OnPointerUp(_data); });
    if (_eligibleForClick && _clickHandler) {
        // Compares handlers, not graphics: pressing a button's label and releasing on its
        // background still clicks.
        Graphic* hit = Raycast(at);
        Component* under = FindHandler<IPointerClickHandler>(hit ? &hit->gameObject() : nullptr);
        if (under == _clickHandler.Get())
            Send<IPointerClickHandler>(_clickHandler,
                                       [&](IPointerClickHandler& h) { h.OnPointerClick(_data); });
    }
    if (_dragging) {
        if (Component* c = _dragHandler.Get())
            Send<IEndDragHandler>(HandlerOn<IEndDragHandler>(c->gameObject()),
                                  [&](IEndDragHandler& h) { h.OnEndDrag(_data); });
    }
    _dragging = false;
    _downHandler.Reset();
    _clickHandler.Reset();
    _dragHandler.Reset();
}

}  // namespace lh
