/*
 * Turns mouse, touch or pad input into a steering vector and moves the knob to match. Update waits
 * for a grab, then sends controlValue each frame until release; TouchStart and TouchStop raise the
 * start and stop events. The stop is delayed by a routine, so a quick re-grab continues the same
 * steering. Drawing, help and the end of the game set lockInput, which halts Update, and the knob
 * is placed either in the world or on a canvas.
 */
#include "game/level/play/SpaceControll.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/resources/FieldReader.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/base/EventManager.h"
#include "game/base/EventNames.h"
#include "game/services/ConstructorDialogBase.h"

namespace lh {

// A shift beyond the limit keeps its direction and is cut to length: with a limit of 1, (3, 4)
// gives (0.6, 0.8). One shorter than DeadZone gives zero, and one in between passes unchanged.
Vec2 SpaceControll::SteerOf(Vec2 d, float maxButtonShift) {
    const float len = d.Length();
    // The threshold avoids dividing by a length of zero.
    const Vec2 dir = len > 1e-5f ? d / len : Vec2{};
    if (len > maxButtonShift) return dir * maxButtonShift;
    if (len < DeadZone) return {};
    return d;
}

void SpaceControll::Start() {
    // Kept as the origin for PlaceKnob, which adds each shift to it instead of to the knob's
    // current place.
    if (const auto* rt = GetComponent<RectTransform>()) _restAnchored = rt->anchoredPosition;
    if (!TakeRestPosition()) Log::Error("SpaceControll: no main camera; the knob stays where it is");
    controlValue = {};
    EventManager::Subscribe(EventNames::eEndTheGame, {this, &SpaceControll::OnEndGame});
    EventManager::Subscribe(EventNames::eOnStartDraw, {this, &SpaceControll::OnStartDraw});
    // Help shares the drawing handlers, so opening it locks the knob and closing it unlocks it.
    EventManager::Subscribe(EventNames::eOnHelpEnabled, {this, &SpaceControll::OnStartDraw});
    EventManager::Subscribe(EventNames::eOnstopDraw, {this, &SpaceControll::OnStopDraw});
    EventManager::Subscribe(EventNames::eOnHelpDisabled, {this, &SpaceControll::OnStopDraw});
    _subscribed = true;
}

void SpaceControll::OnDestroy() {
    // Destruction can come before Start has subscribed, and then there is nothing to remove.
    if (!_subscribed) return;
    EventManager::Unsubscribe(EventNames::eEndTheGame, {this, &SpaceControll::OnEndGame});
    EventManager::Unsubscribe(EventNames::eOnStartDraw, {this, &SpaceControll::OnStartDraw});
    EventManager::Unsubscribe(EventNames::eOnHelpEnabled, {this, &SpaceControll::OnStartDraw});
    EventManager::Unsubscribe(EventNames::eOnstopDraw, {this, &SpaceControll::OnStopDraw});
    EventManager::Unsubscribe(EventNames::eOnHelpDisabled, {this, &SpaceControll::OnStopDraw});
}

// False only for a knob on a canvas when there is no main camera; a knob in the world takes its
// own position and needs none.
bool SpaceControll::TakeRestPosition() {
    const auto* rt = GetComponent<RectTransform>();
    const Canvas* canvas = rt ? rt->RootCanvas() : nullptr;
    if (!canvas) {
        _buttonPosition = transform().Position().xy();
        return true;
    }
    return ToWorld(canvas->CanvasToScreen(rt->CanvasRect().Center()), _buttonPosition);
}

void SpaceControll::Update() {
    // While locked nothing is read or sent, so touchMode and controlValue stay as they were.
    if (lockInput) return;
    Input& in = input();
    // Read before the touchMode test because both waiting and holding need it.
    const Vec2 push = PadPush(in, ConstructorDialogBase::TopOpen(scene()) != nullptr);
    if (!touchMode) {
        // A knob on the screen stays where the window puts it: its world point follows.
        if (GetComponent<RectTransform>()) TakeRestPosition();
        // The mouse goes before touch and touch before the pad. A successful GrabTest also stores
        // the grab point in touchPosition.
        const bool byMouse = in.GetMouseButtonDown(0) && GrabTest(in.MousePosition());
        byTouch = !byMouse && in.TouchCount() > 0 && GrabTest(in.GetTouch(0).position);
        byPad = !byMouse && !byTouch && push != Vec2{};
        if (!byMouse && !byTouch && !byPad) return;
        // The pad holds the knob at its rest point.
        if (byPad) touchPosition = _buttonPosition;
        touchMode = true;
        TouchStart();
        // The grab frame raises no update event; the first one follows on the next frame.
        return;
    }
    if (byPad) {
        // Scales the push to the knob's range: with a limit of 2, a push of (0.5, 0) becomes (1,
        // 0) before the dead zone is applied.
        controlValue = SteerOf(push * maxButtonShift, maxButtonShift);
        PlaceKnob();
    } else {
        KnobMove(in.MousePosition());
    }
    EventManager::SetEvent(EventNames::eOnSpaceControllUpdate, controlValue);
    // Checked after the update event, so the release frame still sends its last value before
    // TouchStop zeroes it.
    touchMode = StillHeld(in, push);
    if (!touchMode) TouchStop();
}

Vec2 SpaceControll::PadPush(Input& in, bool dialogOpen) {
    if (dialogOpen) return {};
    // Takes the direction presses so that they are not also handled elsewhere. With a dialog open
    // the return above leaves them for it.
    for (PadButton b :
         {PadButton::DpadUp, PadButton::DpadDown, PadButton::DpadLeft, PadButton::DpadRight,
          PadButton::StickUp, PadButton::StickDown, PadButton::StickLeft, PadButton::StickRight})
        in.TakePadButtonDown(b);
    const auto held = [&](PadButton b) { return in.GetPadButton(b) ? 1.0f : 0.0f; };
    const Vec2 dpad{held(PadButton::DpadRight) - held(PadButton::DpadLeft),
                    held(PadButton::DpadUp) - held(PadButton::DpadDown)};
    // Opposite directions cancel out, and a diagonal (1, 1) is normalized to about (0.71, 0.71) so
    // it is no stronger than a straight push. The stick counts only when the d-pad gives nothing.
    return dpad != Vec2{} ? dpad.Normalized() : in.GetPadStick(PadStick::Left);
}

bool SpaceControll::StillHeld(const Input& in, Vec2 push) const {
    if (byPad) return push != Vec2{};
    if (byTouch) return in.TouchCount() > 0;
    return !in.GetMouseButtonUp(0);
}

bool SpaceControll::ToWorld(Vec2 screen, Vec2& world) const {
    const Camera* camera = Camera::Main(scene());
    if (!camera) return false;
    world = camera->ScreenToWorld(screen);
    return true;
}

bool SpaceControll::GrabTest(Vec2 screen) {
    Vec2 w;
    if (!ToWorld(screen, w)) return false;
    // The grab area is a square around the rest point, reaching maxTouchShift to each side.
    if (std::abs(w.x - _buttonPosition.x) > maxTouchShift ||
        std::abs(w.y - _buttonPosition.y) > maxTouchShift)
        return false;
    touchPosition = w;
    return true;
}

void SpaceControll::KnobMove(Vec2 screen) {
    Vec2 w;
    if (!ToWorld(screen, w)) return;
    // Measured from the grab point, not the knob's centre, so grabbing off centre does not make
    // the knob jump.
    controlValue = SteerOf(w - touchPosition, maxButtonShift);
    PlaceKnob();
}

void SpaceControll::PlaceKnob() {
    auto* rt = GetComponent<RectTransform>();
    const Canvas* canvas = rt ? rt->RootCanvas() : nullptr;
    const Camera* camera = Camera::Main(scene());
    if (!canvas) {
        transform().SetPosition({_buttonPosition + controlValue, 0});
    } else if (camera) {
        // Subtracting the two screen points leaves the shift alone, without the rest point's own
        // place on the screen.
        const Vec2 screen = camera->WorldToScreen({_buttonPosition + controlValue, 0}) -
                            camera->WorldToScreen({_buttonPosition, 0});
        rt->anchoredPosition = _restAnchored + canvas->ScreenToCanvas(screen);
    }
}

void SpaceControll::TouchStart() {
    Log::Debug("touch start");
    // A grab during the stop delay cancels the pending stop and raises no second start, so
    // listeners see one unbroken hold.
    if (inDelayMode) {
        inDelayMode = false;
        StopRoutine(_delay);
    } else {
        EventManager::SetEvent(EventNames::eOnSpaceControllStart);
    }
    if (GameObject* arrows = arrowsView.Get()) arrows->SetActive(true);
}

void SpaceControll::TouchStop() {
    Log::Debug("touch stop");
    controlValue = {};
    PlaceKnob();
    // One delay at a time: a delay left running by a quick re-grab would raise a second stop.
    StopRoutine(_delay);
    _delay = StartRoutine(DelayStop());
    if (GameObject* arrows = arrowsView.Get()) arrows->SetActive(false);
}

// Counts frame time until delayStopTime is reached: with 0.25 and frames of 0.1 s, t goes 0, 0.1,
// 0.2, 0.3 and the stop is raised at the fourth check. A delay of 0 raises it at the first.
Routine SpaceControll::DelayStop() {
    inDelayMode = true;
    float t = 0;
    while (true) {
        if (!inDelayMode) co_return;
        if (t >= delayStopTime) {
            inDelayMode = false;
            EventManager::SetEvent(EventNames::eOnSpaceControllStop);
            co_return;
        }
        t += time().DeltaTime();
        co_await NextFrame{};
    }
}

// Centres the knob before locking, because Update no longer moves it afterwards.
void SpaceControll::OnEndGame(const std::any&) {
    controlValue = {};
    PlaceKnob();
    if (GameObject* arrows = arrowsView.Get()) arrows->SetActive(false);
    lockInput = true;
}

void SpaceControll::OnStartDraw(const std::any&) {
    lockInput = true;
}

void SpaceControll::OnStopDraw(const std::any&) {
    lockInput = false;
}

void SpaceControll::ReadTemplate(const FieldReader& f) {
    f.Read("maxTouchShift", maxTouchShift);
    f.Read("maxButtonShift", maxButtonShift);
    f.Read("delayStopTime", delayStopTime);
    f.Read("arrowsView", arrowsView);
}

}  // namespace lh
