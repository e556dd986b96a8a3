#pragma once
// A game controller that exists only in software (SDL's virtual joystick), for tests and
// headless runs: plugged in when made, unplugged when destroyed. What it does reaches the game
// the way a real controller's input does, through GameControllers.
#include "engine/base/Math.h"
#include "engine/input/Input.h"

namespace lh {

class VirtualPad {
public:
    // Plugs a controller in (SDL's joystick subsystem must be up: make a GameControllers first).
    VirtualPad();
    ~VirtualPad();
    VirtualPad(const VirtualPad&) = delete;
    VirtualPad& operator=(const VirtualPad&) = delete;

    // False when SDL refused the virtual controller (logged).
    bool Plugged() const { return _index >= 0; }
    // A button of the controller; a trigger is pulled all the way or let go. The Stick buttons
    // are not buttons of a controller: push the stick instead.
    void SetButton(PadButton button, bool down);
    // Each axis in [-1, 1], y up.
    void SetStick(PadStick stick, Vec2 value);

private:
    int _index = -1;
};

}  // namespace lh
