/*
 * Moves a content rectangle behind a view by dragging, by leftover velocity or to a given
 * position. During a drag OnDrag places the content and LateUpdate measures its speed; afterwards
 * LateUpdate carries it on or brings it back to an edge. _content and _view are shared
 * canvas-space bounds: UpdateBounds must fill them before CalculateOffset reads them, and they are
 * out of date once the content moves. The moves all end in SetContentPosition, which holds an axis
 * that is switched off.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"

namespace lh {

namespace {

// How far a content pulled overStretch past an edge is drawn: less and less as it goes.
float RubberDelta(float overStretch, float viewSize) {
    if (viewSize <= 0) return 0;
    // Approaches viewSize but never reaches it: with a view of 100, a pull of 100 shows as about
    // 35.5.
    return (1 - 1 / (std::abs(overStretch) * 0.55f / viewSize + 1)) * viewSize *
           (overStretch < 0 ? -1.0f : 1.0f);
}

// A critically damped spring towards the target (the usual game-engine smooth damp).
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2 / smoothTime, x = omega * dt;
    // A cheap approximation of exp(-x), so the decay follows dt.
    float e = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * e;
    float out = target + (change + temp) * e;
    // A step that would pass the target ends on it with no speed left, so the spring does not
    // swing back.
    if ((target - current > 0) == (out > target)) {
        out = target;
        velocity = dt > 0 ? (out - target) / dt : 0;
    }
    return out;
}

float& Axis(Vec2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
float Axis(const Vec2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}

}  // namespace

RectTransform* ScrollRect::ViewRect() const {
    if (RectTransform* v = _viewport.Get()) return v;
    return GetComponent<RectTransform>();
}

void ScrollRect::SetViewport(RectTransform* viewport) {
    _viewport = viewport;
    if (viewport && !viewport->GetComponent<RectMask>()) viewport->gameObject().AddComponent<RectMask>();
}

Vec2 ScrollRect::ContentUnitScale() const {
    RectTransform* c = content.Get();
    RectTransform::Frame f = c ? c->ParentFrame() : RectTransform::Frame{};
    // Callers divide by this, so a scale near zero counts as 1.
    return {std::abs(f.scale.x) > 1e-6f ? f.scale.x : 1.0f, std::abs(f.scale.y) > 1e-6f ? f.scale.y : 1.0f};
}

float ScrollRect::ScreenScale() const {
    Canvas* canvas = ViewRect() ? ViewRect()->RootCanvas() : nullptr;
    return canvas ? canvas->ScaleFactor() : 1.0f;
}

bool ScrollRect::UpdateBounds() {
    RectTransform* c = content.Get();
    RectTransform* v = ViewRect();
    if (!c || !v) return false;
    Rect vr = v->CanvasRect(), cr = c->CanvasRect();
    _view = {{vr.x, vr.y}, {vr.x + vr.w, vr.y + vr.h}};
    _content = {{cr.x, cr.y}, {cr.x + cr.w, cr.y + cr.h}};
    for (int a = 0; a < 2; ++a) {
        float excess = Axis(_view.Size(), a) - Axis(_content.Size(), a);
        // Padding by the pivot decides where small content rests: 100 high in a view of 300 with
        // pivot y 1 is extended 200 downwards, so its top edge is the one held at the view's top.
        if (excess > 0) {
            Axis(_content.min, a) -= excess * Axis(c->pivot, a);
            Axis(_content.max, a) += excess * (1 - Axis(c->pivot, a));
        }
    }
    return true;
}

Vec2 ScrollRect::CalculateOffset(Vec2 delta) const {
    Vec2 offset;
    if (movementType == ScrollMovement::Unrestricted) return offset;
    for (int a = 0; a < 2; ++a) {
        if (!(a == 0 ? horizontal : vertical)) continue;
        // Content is at least as large as the view here, so at most one edge has a gap. With the
        // view at 0..100 and the content at -150..50, the max edge falls short and the offset is
        // 50.
        float min = Axis(_content.min, a) + Axis(delta, a), max = Axis(_content.max, a) + Axis(delta, a);
        float minOffset = Axis(_view.min, a) - min, maxOffset = Axis(_view.max, a) - max;
        if (minOffset < -0.001f)
            Axis(offset, a) = minOffset;
        else if (maxOffset > 0.001f)
            Axis(offset, a) = maxOffset;
    }
    return offset;
}

void ScrollRect::SetContentPosition(Vec2 position) {
    RectTransform* c = content.Get();
    if (!horizontal) position.x = c->anchoredPosition.x;
    if (!vertical) position.y = c->anchoredPosition.y;
    c->anchoredPosition = position;
}

Vec2 ScrollRect::NormalizedPosition() {
    // Layout can resize the content, so it has to run before the bounds are measured.
    if (RectTransform* c = content.Get()) LayoutGroup::LayoutSubtree(c->gameObject());
    if (!UpdateBounds()) return {};
    Vec2 out;
    for (int a = 0; a < 2; ++a) {
        float hidden = Axis(_content.Size(), a) - Axis(_view.Size(), a);
        float fromMin = Axis(_view.min, a) - Axis(_content.min, a);
        // Content 300 wide starting 50 before a view of 100 hides 200 and gives 50 / 200 = 0.25.
        // With nothing hidden the answer is 0 or 1.
        Axis(out, a) = hidden > 0.001f ? fromMin / hidden : (fromMin > 0.001f ? 1.0f : 0.0f);
    }
    return out;
}

void ScrollRect::SetNormalizedPosition(Vec2 position) {
    RectTransform* c = content.Get();
    if (!c) return;
    LayoutGroup::LayoutSubtree(c->gameObject());
    if (!UpdateBounds()) return;
    Vec2 unit = ContentUnitScale(), pos = c->anchoredPosition;
    for (int a = 0; a < 2; ++a) {
        float hidden = Axis(_content.Size(), a) - Axis(_view.Size(), a);
        // Inverse of NormalizedPosition: 0.25 with 200 hidden puts the content's min edge 50
        // before the view's.
        float wantMin = Axis(_view.min, a) - Axis(position, a) * hidden;
        Axis(pos, a) += (wantMin - Axis(_content.min, a)) / Axis(unit, a);
    }
    SetContentPosition(pos);
}

void ScrollRect::OnBeginDrag(const PointerEventData& data) {
    if (!content || !IsActiveAndEnabled()) return;
    // Drags are measured from this start rather than summed up, so edge corrections do not pile
    // up.
    _pointerStart = data.position;
    _contentStart = content->anchoredPosition;
    _velocity = {};
    _dragging = true;
}

void ScrollRect::OnDrag(const PointerEventData& data) {
    RectTransform* c = content.Get();
    if (!_dragging || !c || !IsActiveAndEnabled()) return;
    if (!UpdateBounds()) return;
    Vec2 unit = ContentUnitScale();
    float screen = ScreenScale();
    // Pixels become canvas units, then units of the content's parent: 60 pixels at a factor of 2
    // are 30 canvas units, or 60 parent units at scale 0.5.
    Vec2 pointer = (data.position - _pointerStart) / screen;
    Vec2 position = _contentStart + Vec2{pointer.x / unit.x, pointer.y / unit.y};
    // Relative to the present position, because that is where the bounds were measured.
    Vec2 moved = position - c->anchoredPosition;
    Vec2 offset = CalculateOffset({moved.x * unit.x, moved.y * unit.y});
    for (int a = 0; a < 2; ++a) {
        float o = Axis(offset, a);
        if (o == 0) continue;
        // Takes back only part of the overshoot, leaving the rubber distance past the edge;
        // Clamped takes back all of it.
        if (movementType == ScrollMovement::Elastic) o -= RubberDelta(o, Axis(_view.Size(), a));
        Axis(position, a) += o / Axis(unit, a);
    }
    SetContentPosition(position);
}

void ScrollRect::OnEndDrag(const PointerEventData&) {
    _dragging = false;
}

void ScrollRect::OnDisable() {
    _dragging = false;
    _velocity = {};
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content.Get();
    if (!c || !UpdateBounds()) return;
    float dt = time().UnscaledDeltaTime();
    // Speed is divided by dt below, so a frame without time is skipped.
    if (dt <= 0) return;
    Vec2 unit = ContentUnitScale();
    Vec2 offset = CalculateOffset({});
    if (!_dragging && (offset != Vec2{} || _velocity != Vec2{})) {
        Vec2 position = c->anchoredPosition;
        for (int a = 0; a < 2; ++a) {
            float& v = Axis(_velocity, a);
            float o = Axis(offset, a) / Axis(unit, a);
            if (movementType == ScrollMovement::Elastic && o != 0) {
                float& p = Axis(position, a);
                p = SmoothDamp(p, p + o, v, elasticity, dt);
                // Cutting off slow speeds lets the content come to rest instead of creeping on.
                if (std::abs(v) < 1) v = 0;
            } else if (inertia) {
                // The power makes the slowdown independent of the frame rate: at 0.135, half a
                // second leaves about 0.37 of the speed.
                v *= std::pow(decelerationRate, dt);
                if (std::abs(v) < 1) v = 0;
                Axis(position, a) += v * dt;
            } else {
                v = 0;
            }
        }
        if (movementType == ScrollMovement::Clamped) {
            // The bounds still describe the position before this step, so the whole step is passed
            // as the delta.
            Vec2 moved = position - c->anchoredPosition;
            Vec2 back = CalculateOffset({moved.x * unit.x, moved.y * unit.y});
            position += Vec2{back.x / unit.x, back.y / unit.y};
        }
        SetContentPosition(position);
    }
    if (_dragging && inertia && _hasPrev) {
        Vec2 now = (c->anchoredPosition - _prevPosition) / dt;
        // Blends in the measured speed, a fifth of it at dt 0.02, so one uneven frame does not
        // decide the release speed.
        _velocity = Vec2::Lerp(_velocity, now, std::min(1.0f, dt * 10));
    }
    // The first run only records the position and raises no event.
    if (!_hasPrev || c->anchoredPosition != _prevPosition) {
        if (_hasPrev) OnValueChanged(NormalizedPosition());
        _prevPosition = c->anchoredPosition;
        _hasPrev = true;
    }
}

}  // namespace lh
