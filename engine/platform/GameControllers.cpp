/*
 * Drains SDL's controller events from the shared event queue once a frame and translates them into
 * Input calls. Connect and disconnect events maintain the list of open controllers, and button
 * events are passed on as they come. Sticks and triggers work differently: an axis event only
 * marks its controller, and the axes are read once after the queue is empty. Events of other
 * kinds, such as keys and window changes, stay queued for whoever polls next.
 */
#include "engine/platform/GameControllers.h"

#include <SDL.h>

#include <algorithm>
#include <vector>

#include "engine/base/Str.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"

namespace lh {

// Kept in the source file so that the header needs no SDL types.
struct GameControllers::Impl {
    bool ready = false;
    std::vector<SDL_GameController*> open;
};

namespace {

// Sets known to false for buttons without a counterpart here; the returned Count is then only a
// filler and must not be fed to Input.
PadButton ButtonFromSdl(Uint8 b, bool& known) {
    known = true;
    switch (b) {
        case SDL_CONTROLLER_BUTTON_A:
            return PadButton::A;
        case SDL_CONTROLLER_BUTTON_B:
            return PadButton::B;
        case SDL_CONTROLLER_BUTTON_X:
            return PadButton::X;
        case SDL_CONTROLLER_BUTTON_Y:
            return PadButton::Y;
        case SDL_CONTROLLER_BUTTON_BACK:
            return PadButton::Back;
        case SDL_CONTROLLER_BUTTON_START:
            return PadButton::Start;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
            return PadButton::LeftShoulder;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
            return PadButton::RightShoulder;
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            return PadButton::DpadUp;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return PadButton::DpadDown;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return PadButton::DpadLeft;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return PadButton::DpadRight;
        default:
            known = false;
            return PadButton::Count;
    }
}

// SDL axes run from -32768 to 32767, so the lowest value would give slightly less than -1 without
// the clamp.
float Axis(SDL_GameController* pad, SDL_GameControllerAxis axis) {
    return std::max(SDL_GameControllerGetAxis(pad, axis) / 32767.0f, -1.0f);
}

// The keyboard key a button also stands for, or Unknown.
Key KeyOfButton(PadButton b) {
    if (b == PadButton::B) return Key::Escape;
    if (b == PadButton::Start) return Key::Pause;
    return Key::Unknown;
}

// Sends the button and, for B and Start, its key with the same state, so a release also lets go of
// Escape or Pause.
void FeedButton(Input& input, PadButton b, bool down) {
    input.FeedPadButton(b, down);
    if (const Key key = KeyOfButton(b); key != Key::Unknown) input.FeedKey(key, down);
}

}  // namespace

GameControllers::GameControllers() : _impl(std::make_unique<Impl>()) {
    _impl->ready = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!_impl->ready) Log::Warning(Cat("Game controllers are not available: ", SDL_GetError()));
}

GameControllers::~GameControllers() {
    if (!_impl->ready) return;
    // Controllers are closed while their subsystem still runs. When the start failed there is
    // nothing to close or quit, hence the early return above.
    for (SDL_GameController* pad : _impl->open) SDL_GameControllerClose(pad);
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

int GameControllers::Count() const {
    return static_cast<int>(_impl->open.size());
}

void GameControllers::Update(Input& input) {
    if (!_impl->ready) return;
    // SDL_PeepEvents does not gather new events by itself, so they are pumped into the queue
    // first.
    SDL_PumpEvents();
    // The raw joystick events stand behind the controller events read below.
    SDL_FlushEvents(SDL_JOYAXISMOTION, SDL_JOYBATTERYUPDATED);
    SDL_Event events[64];
    int n = 0;
    SDL_GameController* moved = nullptr;
    // Takes up to 64 events at a time from the controller range only, until none are left or SDL
    // reports an error.
    while ((n = SDL_PeepEvents(events, 64, SDL_GETEVENT, SDL_CONTROLLERAXISMOTION,
                               SDL_CONTROLLERSENSORUPDATE)) > 0) {
        for (int i = 0; i < n; ++i) {
            const SDL_Event& e = events[i];
            switch (e.type) {
                case SDL_CONTROLLERDEVICEADDED:
                    // For an added device, which is a device index; in the other controller events
                    // it is an instance id, so the lookups differ.
                    if (SDL_GameController* pad = SDL_GameControllerOpen(e.cdevice.which)) {
                        _impl->open.push_back(pad);
                        Log::Info(Cat("Game controller connected: ", SDL_GameControllerName(pad)));
                    }
                    break;
                case SDL_CONTROLLERDEVICEREMOVED: {
                    SDL_GameController* pad = SDL_GameControllerFromInstanceID(e.cdevice.which);
                    auto it = std::find(_impl->open.begin(), _impl->open.end(), pad);
                    // Devices that were never opened here are ignored.
                    if (!pad || it == _impl->open.end()) break;
                    Log::Info(Cat("Game controller disconnected: ", SDL_GameControllerName(pad)));
                    SDL_GameControllerClose(pad);
                    _impl->open.erase(it);
                    // Whatever it held lets go, so the truck does not drive on by itself.
                    for (int b = 0; b < static_cast<int>(PadButton::Count); ++b)
                        FeedButton(input, static_cast<PadButton>(b), false);
                    input.ReleasePad();
                    break;
                }
                case SDL_CONTROLLERBUTTONDOWN:
                case SDL_CONTROLLERBUTTONUP: {
                    bool known = false;
                    const PadButton b = ButtonFromSdl(e.cbutton.button, known);
                    if (known) FeedButton(input, b, e.type == SDL_CONTROLLERBUTTONDOWN);
                    break;
                }
                case SDL_CONTROLLERAXISMOTION:
                    moved = SDL_GameControllerFromInstanceID(e.caxis.which);
                    break;
                default:
                    break;
            }
        }
    }
    // Set even when no event came, so Input always has the current number.
    input.SetPadCount(Count());
    // The axes of the controller that moved last: with two in the hands the later move wins.
    SDL_GameController* pad = moved;
    // Without an axis event in this call, sticks and triggers are not fed at all.
    if (!pad) return;
    // SDL's stick y grows downwards; the sign is flipped so that up is positive.
    input.FeedPadStick(PadStick::Left,
                       {Axis(pad, SDL_CONTROLLER_AXIS_LEFTX), -Axis(pad, SDL_CONTROLLER_AXIS_LEFTY)});
    input.FeedPadStick(PadStick::Right,
                       {Axis(pad, SDL_CONTROLLER_AXIS_RIGHTX), -Axis(pad, SDL_CONTROLLER_AXIS_RIGHTY)});
    // Triggers are analogue but fed as buttons, held above half travel: a raw 16384 counts as
    // pressed, 16383 does not.
    FeedButton(input, PadButton::LeftTrigger, Axis(pad, SDL_CONTROLLER_AXIS_TRIGGERLEFT) > 0.5f);
    FeedButton(input, PadButton::RightTrigger, Axis(pad, SDL_CONTROLLER_AXIS_TRIGGERRIGHT) > 0.5f);
}

}  // namespace lh
