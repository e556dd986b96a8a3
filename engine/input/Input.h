#pragma once
// Pointer, touch and keyboard state of the current frame. Screen positions are pixels with
// the origin at the bottom-left corner and y pointing up. Fed by the window or by a script.
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/base/Math.h"

namespace lh {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger on the screen; fingerId stays the same from Began to Ended.
struct Touch {
    int fingerId = 0;
    Vec2 position;
    Vec2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
};

// Keys the game reads. Letters and digits use their lower-case ASCII codes.
enum class Key : int {
    Unknown = 0,
    Backspace = 8,
    Tab = 9,
    Return = 13,
    Escape = 27,
    Space = 32,
    Delete = 127,
    Left = 1000,
    Right,
    Up,
    Down,
    LeftShift,
    LeftControl,
    F1 = 1100,
    F11 = 1110,
    F12 = 1111,
};
constexpr Key KeyOf(char c) {
    return static_cast<Key>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
}

class Input {
public:
    Vec2 MousePosition() const { return _mousePosition; }
    // Buttons: 0 left (or the primary touch), 1 right, 2 middle.
    bool GetMouseButton(int button) const { return Valid(button) && _mouseHeld[button]; }
    bool GetMouseButtonDown(int button) const { return Valid(button) && _mouseDown[button]; }
    bool GetMouseButtonUp(int button) const { return Valid(button) && _mouseUp[button]; }
    float MouseScrollDelta() const { return _scroll; }

    int TouchCount() const { return static_cast<int>(_touches.size()); }
    const Touch& GetTouch(int index) const { return _touches.at(index); }
    const std::vector<Touch>& Touches() const { return _touches; }

    bool GetKey(Key key) const { return _keysHeld.count(key) > 0; }
    bool GetKeyDown(Key key) const { return _keysDown.count(key) > 0; }
    bool GetKeyUp(Key key) const { return _keysUp.count(key) > 0; }
    // True for the first caller in the frame the key went down, false for every later one: a
    // press that one handler acts on (Escape closing the top dialog) reaches no other.
    bool TakeKeyDown(Key key) { return GetKeyDown(key) && _keysTaken.insert(key).second; }
    // Text typed this frame (UTF-8).
    const std::string& TextInput() const { return _text; }

    Vec2 ScreenSize() const { return _screenSize; }
    void SetScreenSize(Vec2 size) { _screenSize = size; }
    // When on, the first finger down also drives mouse button 0 and the mouse position.
    void SetTouchDrivesMouse(bool on) { _touchDrivesMouse = on; }

    // Starts a frame: clears this-frame flags and ages touch phases.
    void BeginFrame();
    void FeedMouseMove(Vec2 position);
    void FeedMouseButton(int button, bool down);
    void FeedScroll(float delta) { _scroll += delta; }
    // phase: Began, Moved or Ended/Canceled; unknown fingers moving are ignored.
    void FeedTouch(int fingerId, Vec2 position, TouchPhase phase);
    void FeedKey(Key key, bool down);
    void FeedText(const std::string& utf8) { _text += utf8; }
    // Releases everything held (focus loss).
    void ReleaseAll();

private:
    static bool Valid(int b) { return b >= 0 && b < 3; }
    Touch* FindTouch(int fingerId);

    Vec2 _mousePosition, _screenSize{1920, 1080};
    bool _mouseHeld[3] = {}, _mouseDown[3] = {}, _mouseUp[3] = {};
    float _scroll = 0;
    std::vector<Touch> _touches;
    int _primaryFinger = -1;
    bool _touchDrivesMouse = false;
    std::unordered_set<Key> _keysHeld, _keysDown, _keysUp, _keysTaken;
    std::string _text;
};

}  // namespace lh
