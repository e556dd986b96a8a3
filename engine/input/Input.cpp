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
    _mouseHeld[button] = down;
    (down ? _mouseDown : _mouseUp)[button] = true;
}

Touch* Input::FindTouch(int fingerId) {
    auto it = std::find_if(_touches.begin(), _touches.end(), [&](const Touch& t) {
        return t.fingerId == fingerId && t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled;
    });
    return it == _touches.end() ? nullptr : &*it;
}

void Input::FeedTouch(int fingerId, Vec2 position, TouchPhase phase) {
    Touch* t = FindTouch(fingerId);
    if (phase == TouchPhase::Began) {
        if (t) return;  // a repeated down for a finger already on the screen
        _touches.push_back({fingerId, position, {}, TouchPhase::Began});
        if (_touchDrivesMouse && _primaryFinger < 0) {
            _primaryFinger = fingerId;
            FeedMouseMove(position);
            FeedMouseButton(0, true);
        }
        return;
    }
    if (!t) return;
    t->deltaPosition += position - t->position;
    t->position = position;
    if (phase == TouchPhase::Moved) {
        if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
    } else {
        t->phase = phase;
    }
    if (_touchDrivesMouse && fingerId == _primaryFinger) {
        FeedMouseMove(position);
        if (phase == TouchPhase::Ended || phase == TouchPhase::Canceled) {
            FeedMouseButton(0, false);
            _primaryFinger = -1;
        }
    }
}

void Input::FeedKey(Key key, bool down) {
    if (down) {
        if (_keysHeld.insert(key).second) _keysDown.insert(key);
    } else if (_keysHeld.erase(key)) {
        _keysUp.insert(key);
    }
}

void Input::ReleaseAll() {
    for (int b = 0; b < 3; ++b) FeedMouseButton(b, false);
    for (Key k : std::vector<Key>(_keysHeld.begin(), _keysHeld.end())) FeedKey(k, false);
    for (Touch& t : _touches) t.phase = TouchPhase::Canceled;
    _primaryFinger = -1;
}

}  // namespace lh
