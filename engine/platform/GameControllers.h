#pragma once
// The game controllers plugged into the machine, fed into Input once a frame: buttons, sticks
// and triggers of every open controller, opened when plugged in and closed when unplugged
// (also while the game runs). B also stands for the keyboard's Escape (back, close) and Start
// for its Pause key, so every screen that answers those keys answers the controller too.
// Works without a window: headless runs and tests feed it from SDL's virtual joysticks.
#include <memory>

namespace lh {

class Input;

class GameControllers {
public:
    // Starts SDL's game controller subsystem; without it (logged) Update does nothing.
    GameControllers();
    ~GameControllers();
    GameControllers(const GameControllers&) = delete;
    GameControllers& operator=(const GameControllers&) = delete;

    // Reads the controller events that arrived since the last call. Call it before the window
    // reads its own events, at the start of every frame.
    void Update(Input& input);
    // Controllers open now.
    int Count() const;

    struct Impl;

private:
    std::unique_ptr<Impl> _impl;
};

}  // namespace lh
