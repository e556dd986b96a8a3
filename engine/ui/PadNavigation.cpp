/*
 * Lets a game controller move a focus between the controls on the screen and click the focused
 * one. Each AfterUpdate with the pad in use gathers the reachable controls afresh, picks a new
 * focus if the old one is not among them, then applies direction presses and last the A press. The
 * overlay callback reads the same focus to draw the frame.
 */
#include "engine/ui/PadNavigation.h"

#include <cmath>
#include <limits>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Renderer2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace lh {
namespace {

// Above the UI (CanvasSystem draws at 100).
constexpr int kOverlayOrder = 200;
const Color kFocusColor = Color::Rgba(255, 214, 10);

}  // namespace

PadNavigation::PadNavigation(Scene& scene) : _scene(scene) {
    // The callback holds this object's address, so the overlay has to go before the object does;
    // the destructor sees to that.
    _overlay = scene.System<RenderSystem>().AddOverlay(kOverlayOrder, [this](Renderer2D& r) { Draw(r); });
}

PadNavigation::~PadNavigation() {
    if (auto* rs = _scene.FindSystem<RenderSystem>()) rs->RemoveOverlay(_overlay);
}

Selectable* PadNavigation::Focused() const {
    // The stored focus survives while the pad is idle and counts again once it is back in use.
    return _scene.engine().input().PadInUse() ? _focused.Get() : nullptr;
}

void PadNavigation::SetFocus(Selectable* control) {
    // Nothing is checked here: the next AfterUpdate with the pad in use replaces a control that is
    // not a candidate.
    _focused = Ref<Selectable>(control);
}

bool PadNavigation::ScreenRect(const Selectable& control, Rect& out) {
    const RectTransform* rt = control.gameObject().GetComponent<RectTransform>();
    const Canvas* canvas = rt ? rt->RootCanvas() : nullptr;
    if (!canvas) return false;
    const Rect r = rt->CanvasRect();
    const Vec2 min = canvas->CanvasToScreen({r.x, r.y}), max = canvas->CanvasToScreen({r.x + r.w, r.y + r.h});
    out = {min.x, min.y, max.x - min.x, max.y - min.y};
    return true;
}

std::vector<PadNavigation::Candidate> PadNavigation::Candidates() const {
    std::vector<Candidate> out;
    EventSystem& events = _scene.System<EventSystem>();
    for (Selectable* s : _scene.FindObjectsOfType<Selectable>()) {
        Rect rect;
        // ScreenRect comes last because it fills rect, which the steps below read.
        if (!s->IsActiveAndEnabled() || !s->IsInteractable() || !ScreenRect(*s, rect)) continue;
        // What a press in its middle would reach: nothing covers it and it is on the screen.
        if (events.ControlAt(rect.Center()) != s) continue;
        out.push_back({s, rect});
    }
    return out;
}

void PadNavigation::Move(Vec2 direction, const std::vector<Candidate>& candidates) {
    const Candidate* from = nullptr;
    for (const Candidate& c : candidates)
        if (c.control == _focused.Get()) from = &c;
    if (!from) return;
    const Candidate* best = nullptr;
    float bestScore = std::numeric_limits<float>::max();
    for (const Candidate& c : candidates) {
        // Heading right (1, 0), a control 100 straight on scores 100, while one 60 ahead and 30 up
        // scores 60 + 2 * 30 = 120 and loses. Controls behind, level or at most one pixel ahead
        // are skipped; on a tie the earlier candidate stays.
        const Vec2 v = c.rect.Center() - from->rect.Center();
        const float along = v.x * direction.x + v.y * direction.y;
        if (c.control == from->control || along <= 1) continue;
        // Straight on counts more than off to the side.
        const float score = along + 2 * std::abs(v.x * direction.y - v.y * direction.x);
        if (score < bestScore) {
            bestScore = score;
            best = &c;
        }
    }
    if (best) _focused = Ref<Selectable>(best->control);
}

void PadNavigation::AfterUpdate() {
    Input& in = _scene.engine().input();
    if (!in.PadInUse()) return;
    const std::vector<Candidate> candidates = Candidates();
    bool focusedThere = false;
    // A null focus matches no candidate, so the first use of the pad picks a control too.
    for (const Candidate& c : candidates) focusedThere |= c.control == _focused.Get();
    if (!focusedThere) {
        // A dialog opened over it, or it went away: the control nearest the middle of the
        // screen takes the focus, which is where a dialog's main button sits.
        _focused.Reset();
        float best = std::numeric_limits<float>::max();
        const Vec2 middle = in.ScreenSize() * 0.5f;
        for (const Candidate& c : candidates)
            if (const float d = Vec2::Distance(c.rect.Center(), middle); d < best) {
                best = d;
                _focused = Ref<Selectable>(c.control);
            }
    }
    const struct {
        PadButton dpad, stick;
        Vec2 direction;
    } moves[] = {{PadButton::DpadUp, PadButton::StickUp, {0, 1}},
                 {PadButton::DpadDown, PadButton::StickDown, {0, -1}},
                 {PadButton::DpadLeft, PadButton::StickLeft, {-1, 0}},
                 {PadButton::DpadRight, PadButton::StickRight, {1, 0}}};
    // Up and right in one frame make two moves, the second starting from the control the first one
    // reached.
    for (const auto& m : moves) {
        // Both are taken, so a d-pad press and a stick push in one frame move once.
        const bool dpad = in.TakePadButtonDown(m.dpad), stick = in.TakePadButtonDown(m.stick);
        if (dpad || stick) Move(m.direction, candidates);
    }
    // Read after the moves, so a direction and A in one frame click the newly focused control.
    // Without a focus the A press is left untaken.
    Selectable* focused = _focused.Get();
    if (!focused || !in.TakePadButtonDown(PadButton::A)) return;
    // The same click the pointer would give, so sounds and analytics follow.
    Rect rect;
    ScreenRect(*focused, rect);
    // A press that did not move: no delta, and it began where it ends.
    PointerEventData data{0, rect.Center(), {}, rect.Center()};
    if (auto* click = dynamic_cast<IPointerClickHandler*>(focused)) click->OnPointerClick(data);
}

void PadNavigation::Draw(Renderer2D& r) {
    const Input& in = _scene.engine().input();
    Rect rect;
    if (Selectable* focused = Focused(); focused && ScreenRect(*focused, rect)) {
        constexpr float kPad = 10;
        const Rect frame{rect.x - kPad, rect.y - kPad, rect.w + 2 * kPad, rect.h + 2 * kPad};
        // The radius stops at half the shorter side: a 20 by 10 control gets a 40 by 30 frame with
        // radius 15.
        r.DrawRoundedRect(frame, std::min(24.0f, std::min(frame.w, frame.h) / 2), 8, kFocusColor);
    }
    if (in.PadCursorShown()) {
        const Vec2 at = in.PadCursor();
        r.FillCircle(at, 18, Color::Black().WithAlpha(0.6f));
        r.FillCircle(at, 12, in.GetMouseButton(0) ? kFocusColor : Color::White());
    }
}

}  // namespace lh
