#pragma once
// Pointer, touch, keyboard and game controller state of the current frame. Screen positions are pixels with
// the origin at the bottom-left corner and y pointing up. Fed by the window or by a script.
#include <string>
#include <unordered_map>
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
    Pause,
    F1 = 1100,
    F11 = 1110,
    F12 = 1111,
};
constexpr Key KeyOf(char c) {
    return static_cast<Key>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
}

// Buttons of a game controller in the common layout (A at the bottom, B on the right). The
// triggers count as pressed past half way; the left stick pushed past half way in a direction
// also presses that Stick button, so code that reads the d-pad can read the stick the same way.
enum class PadButton {
    A,
    B,
    X,
    Y,
    Back,
    Start,
    LeftShoulder,
    RightShoulder,
    LeftTrigger,
    RightTrigger,
    DpadUp,
    DpadDown,
    DpadLeft,
    DpadRight,
    StickUp,
    StickDown,
    StickLeft,
    StickRight,
    Count
};
enum class PadStick { Left, Right };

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
    // The keyboard's keys as the game reads them: a bound key stands for the key of its action
    // (the player's key bindings); a key not in the map is itself.
    void SetKeyMap(std::unordered_map<Key, Key> map) { _keyMap = std::move(map); }
    Key MapKey(Key physical) const;
    // Text typed this frame (UTF-8).
    const std::string& TextInput() const { return _text; }

    bool GetPadButton(PadButton b) const { return _padHeld[Index(b)]; }
    bool GetPadButtonDown(PadButton b) const { return _padDown[Index(b)]; }
    bool GetPadButtonUp(PadButton b) const { return _padUp[Index(b)]; }
    // Like TakeKeyDown: the first caller in the frame the button went down gets true.
    bool TakePadButtonDown(PadButton b);
    // True when a key or a controller button went down or up this frame: without one, every
    // GetKeyDown, GetKeyUp, GetPadButtonDown and GetPadButtonUp of the frame is false.
    bool KeysOrPadButtonsChanged() const { return _buttonsChanged; }
    // Each axis in [-1, 1] with y up; zero inside the dead zone.
    Vec2 GetPadStick(PadStick stick) const { return _sticks[static_cast<int>(stick)]; }
    // Controllers plugged in now.
    int PadCount() const { return _padCount; }
    void SetPadCount(int count) { _padCount = count; }
    // True from a controller's button or stick until the mouse, a touch or a key is used: the
    // UI shows its focused control meanwhile.
    bool PadInUse() const { return _padInUse; }
    void SetPadInUse(bool inUse) { _padInUse = inUse; }
    // The pointer the right stick moves (screen pixels), fed as the mouse while it is shown:
    // from the right stick's first move or the draw button's press until the pad is put away.
    bool PadCursorShown() const { return _padCursorShown; }
    Vec2 PadCursor() const { return _padCursor; }
    // Full tilt of the right stick moves the pad cursor this many screen pixels per second.
    static constexpr float PadCursorSpeed = 1200;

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
    void FeedPadButton(PadButton button, bool down);
    // Raw axes in [-1, 1], y up; the dead zone and the Stick buttons are worked out here.
    void FeedPadStick(PadStick stick, Vec2 value);
    // Releases every controller button and centres the sticks (a controller unplugged).
    void ReleasePad();
    // Moves the pad cursor by the right stick over dt seconds and feeds it as the mouse, with
    // the draw button (right trigger or right shoulder) as mouse button 0, so strokes and
    // clicks go the mouse's way. The engine calls it at the start of every frame.
    void StepPadCursor(float dt);
    // Releases everything held (focus loss).
    void ReleaseAll();

private:
    static bool Valid(int b) { return b >= 0 && b < 3; }
    static int Index(PadButton b) { return static_cast<int>(b); }
    static constexpr int kPadButtons = static_cast<int>(PadButton::Count);
    Touch* FindTouch(int fingerId);

    Vec2 _mousePosition, _screenSize{1920, 1080};
    bool _mouseHeld[3] = {}, _mouseDown[3] = {}, _mouseUp[3] = {};
    float _scroll = 0;
    std::vector<Touch> _touches;
    int _primaryFinger = -1;
    bool _touchDrivesMouse = false;
    std::unordered_set<Key> _keysHeld, _keysDown, _keysUp, _keysTaken;
    std::string _text;
    std::unordered_map<Key, Key> _keyMap;
    bool _padHeld[kPadButtons] = {}, _padDown[kPadButtons] = {}, _padUp[kPadButtons] = {};
    bool _padTaken[kPadButtons] = {};
    bool _buttonsChanged = false;
    Vec2 _sticks[2];
    int _padCount = 0;
    bool _padInUse = false;
    bool _padCursorShown = false, _padCursorPressed = false;
    Vec2 _padCursor;
};

}  // namespace lh
