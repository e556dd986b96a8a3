/*
 * Turns fed device events into the state of one frame: what is held, and what went down or up
 * since BeginFrame. BeginFrame has to run before the frame's events are fed, or it wipes their
 * down and up flags. Touches and the pad cursor pass through FeedMouseMove and FeedMouseButton, so
 * code that reads the mouse sees them too. Feeding a button or key the state it already has
 * changes nothing, so repeats raise no second flag.
 */
#include "engine/input/Input.h"

#include <algorithm>

namespace lh {

void Input::BeginFrame() {
    for (int b = 0; b < 3; ++b) _mouseDown[b] = _mouseUp[b] = false;
    _scroll = 0;
    _keysDown.clear();
    _keysUp.clear();
    _keysTaken.clear();
    _text.clear();
    for (int b = 0; b < kPadButtons; ++b) _padDown[b] = _padUp[b] = _padTaken[b] = false;
    _buttonsChanged = false;
    // A finished touch stays listed for the rest of the frame it ended in, so readers can see the
    // Ended or Canceled phase before it goes.
    std::erase_if(_touches, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    for (Touch& t : _touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
}

void Input::FeedMouseMove(Vec2 position) {
    _mousePosition = position;
}

void Input::FeedMouseButton(int button, bool down) {
    if (!Valid(button) || _mouseHeld[button] == down) return;
    // A press and release within one frame leaves both the down and the up flag set, with the
    // button no longer held.
    _mouseHeld[button] = down;
    (down ? _mouseDown : _mouseUp)[button] = true;
}

Touch* Input::FindTouch(int fingerId) {
    auto it = std::find_if(_touches.begin(), _touches.end(), [&](const Touch& t) {
        // Finished entries are skipped, so a finger id that lifts and lands again in one frame
        // gets a new entry beside the old one.
        return t.fingerId == fingerId && t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled;
    });
    return it == _touches.end() ? nullptr : &*it;
}

void Input::FeedTouch(int fingerId, Vec2 position, TouchPhase phase) {
    Touch* t = FindTouch(fingerId);
    if (phase == TouchPhase::Began) {
        if (t) return;  // a repeated down for a finger already on the screen
        _touches.push_back({fingerId, position, {}, TouchPhase::Began});
        // A finger becomes primary only on landing. If fingers 4 and 7 are down and 4 lifts, 7
        // does not take over; the next finger to land does.
        if (_touchDrivesMouse && _primaryFinger < 0) {
            _primaryFinger = fingerId;
            FeedMouseMove(position);
            FeedMouseButton(0, true);
        }
        return;
    }
    if (!t) return;
    // Adds up over the frame: moves from x 10 to 13 to 15 give a delta of 5.
    t->deltaPosition += position - t->position;
    t->position = position;
    if (phase == TouchPhase::Moved) {
        // A touch that lands and moves in one frame still reads as Began, so its start is not
        // missed.
        if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
    } else {
        t->phase = phase;
    }
    if (_touchDrivesMouse && fingerId == _primaryFinger) {
        // The position goes first, so the release below happens where the finger lifted.
        FeedMouseMove(position);
        if (phase == TouchPhase::Ended || phase == TouchPhase::Canceled) {
            FeedMouseButton(0, false);
            _primaryFinger = -1;
        }
    }
}

void Input::FeedKey(Key key, bool down) {
    if (down) {
        if (!_keysHeld.insert(key).second) return;
        _keysDown.insert(key);
    } else {
        if (!_keysHeld.erase(key)) return;
        _keysUp.insert(key);
    }
    _buttonsChanged = true;
}

Key Input::MapKey(Key physical) const {
    // A single lookup, not a chain, so a map can swap two keys.
    const auto it = _keyMap.find(physical);
    return it == _keyMap.end() ? physical : it->second;
}

bool Input::TakePadButtonDown(PadButton b) {
    if (!_padDown[Index(b)] || _padTaken[Index(b)]) return false;
    _padTaken[Index(b)] = true;
    return true;
}

void Input::FeedPadButton(PadButton button, bool down) {
    const int b = Index(button);
    if (b < 0 || b >= kPadButtons || _padHeld[b] == down) return;
    _padHeld[b] = down;
    (down ? _padDown : _padUp)[b] = true;
    _buttonsChanged = true;
    // Releases do not count as use, so ReleasePad cannot bring the pad back into use.
    if (down) _padInUse = true;
}

void Input::FeedPadStick(PadStick stick, Vec2 value) {
    // Sticks rest a little off centre; a push past the dead zone counts from zero.
    constexpr float kDeadZone = 0.2f;
    const float length = value.Length();
    Vec2 v;
    // Rescales the length and keeps the direction: a push of 0.6 gives (0.6 - 0.2) / 0.8 = 0.5,
    // and lengths above 1 are cut to 1.
    if (length > kDeadZone) v = value * (std::min(length, 1.0f) - kDeadZone) / ((1 - kDeadZone) * length);
    _sticks[static_cast<int>(stick)] = v;
    if (v != Vec2{}) _padInUse = true;
    if (stick != PadStick::Left) return;
    // A direction presses past half way and lets go under a third, so a stick held near the
    // threshold does not flicker.
    const auto press = [this](PadButton b, float amount) {
        // Works on the raw axis, not the rescaled one: 0.55 presses, 0.4 changes nothing and 0.25
        // releases.
        if (amount > 0.5f)
            FeedPadButton(b, true);
        else if (amount < 0.3f)
            FeedPadButton(b, false);
    };
    press(PadButton::StickRight, value.x);
    press(PadButton::StickLeft, -value.x);
    press(PadButton::StickUp, value.y);
    press(PadButton::StickDown, -value.y);
}

void Input::ReleasePad() {
    // Goes through FeedPadButton so that each held button also reports going up.
    for (int b = 0; b < kPadButtons; ++b) FeedPadButton(static_cast<PadButton>(b), false);
    _sticks[0] = _sticks[1] = {};
}

void Input::StepPadCursor(float dt) {
    const bool draw = GetPadButton(PadButton::RightTrigger) || GetPadButton(PadButton::RightShoulder);
    const Vec2 stick = _sticks[static_cast<int>(PadStick::Right)];
    if (!_padInUse) {
        // The mouse or a finger took over; a stroke the pad held ends here.
        if (_padCursorPressed) FeedMouseButton(0, false);
        _padCursorShown = _padCursorPressed = false;
        return;
    }
    if (!_padCursorShown) {
        // Until the stick moves or a draw button is held, the pad leaves the mouse position alone.
        if (stick == Vec2{} && !draw) return;
        _padCursorShown = true;
        // It appears where the mouse was, or in the middle of a screen the mouse never entered.
        _padCursor = _mousePosition == Vec2{} ? _screenSize * 0.5f : _mousePosition;
    }
    // Scaled by time: full tilt over 0.016 seconds moves it 19.2 pixels.
    _padCursor += stick * (PadCursorSpeed * dt);
    _padCursor = {std::clamp(_padCursor.x, 0.0f, _screenSize.x),
                  std::clamp(_padCursor.y, 0.0f, _screenSize.y)};
    // Moved before the button is fed, so a press lands at the cursor's new place.
    FeedMouseMove(_padCursor);
    FeedMouseButton(0, draw);
    _padCursorPressed = draw;
}

void Input::ReleaseAll() {
    for (int b = 0; b < 3; ++b) FeedMouseButton(b, false);
    // Iterates over a copy because FeedKey erases from _keysHeld.
    for (Key k : std::vector<Key>(_keysHeld.begin(), _keysHeld.end())) FeedKey(k, false);
    // Later moves of these fingers are ignored until they land again, since FindTouch skips
    // canceled entries.
    for (Touch& t : _touches) t.phase = TouchPhase::Canceled;
    _primaryFinger = -1;
    ReleasePad();
}

}  // namespace lh
