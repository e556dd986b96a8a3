/*
 * Drives a software controller through SDL's virtual joystick calls. The constructor attaches and
 * opens it, SetButton and SetStick turn the engine's buttons and stick values into SDL buttons and
 * axes, and the destructor closes and detaches it. SDL applies the values set here at its next
 * joystick update, not at once.
 */
#include "engine/testing/VirtualPad.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/base/Str.h"
#include "engine/core/Log.h"

namespace lh {
namespace {

// Goes from device index to instance id to the open joystick. SDL finds only joysticks that are
// open, so one that is not gives null, as does a negative index.
SDL_Joystick* Stick(int index) {
    return index < 0 ? nullptr : SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
}

Sint16 AxisValue(float v) {
    return static_cast<Sint16>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767));
}

}  // namespace

VirtualPad::VirtualPad() {
    // The last argument asks for no hats: the D-pad is sent as four buttons.
    _index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                       SDL_CONTROLLER_BUTTON_MAX, 0);
    if (_index < 0) {
        Log::Error(Cat("The virtual controller could not be plugged in: ", SDL_GetError()));
        return;
    }
    // A virtual joystick can only be set while it is open; GameControllers opens its controller
    // when it reads the event of the plug, this keeps one more reference for the test.
    SDL_JoystickOpen(_index);
    // A trigger's axis rests at its lowest value.
    SDL_JoystickSetVirtualAxis(Stick(_index), SDL_CONTROLLER_AXIS_TRIGGERLEFT, -32768);
    SDL_JoystickSetVirtualAxis(Stick(_index), SDL_CONTROLLER_AXIS_TRIGGERRIGHT, -32768);
}

VirtualPad::~VirtualPad() {
    if (_index < 0) return;
    SDL_Joystick* joystick = Stick(_index);
    // The instance id is read while the joystick is still open; the loop below uses it to
    // recognise the device.
    const SDL_JoystickID id = joystick ? SDL_JoystickInstanceID(joystick) : -1;
    if (joystick) SDL_JoystickClose(joystick);
    // Detaching goes by device index, which may have moved since the plug.
    for (int i = 0; i < SDL_NumJoysticks(); ++i)
        if (SDL_JoystickGetDeviceInstanceID(i) == id) SDL_JoystickDetachVirtual(i);
}

void VirtualPad::SetButton(PadButton button, bool down) {
    SDL_Joystick* joystick = Stick(_index);
    // Also the way out when the plug failed: _index is then -1 and the call does nothing.
    if (!joystick) return;
    // SDL has no trigger buttons on a controller, only axes, so a press moves the axis from one
    // end of its range to the other.
    if (button == PadButton::LeftTrigger || button == PadButton::RightTrigger) {
        const int axis = button == PadButton::LeftTrigger ? SDL_CONTROLLER_AXIS_TRIGGERLEFT
                                                          : SDL_CONTROLLER_AXIS_TRIGGERRIGHT;
        SDL_JoystickSetVirtualAxis(joystick, axis, down ? 32767 : -32768);
        return;
    }
    static constexpr struct {
        PadButton ours;
        SDL_GameControllerButton sdl;
    } kButtons[] = {
        {PadButton::A, SDL_CONTROLLER_BUTTON_A},
        {PadButton::B, SDL_CONTROLLER_BUTTON_B},
        {PadButton::X, SDL_CONTROLLER_BUTTON_X},
        {PadButton::Y, SDL_CONTROLLER_BUTTON_Y},
        {PadButton::Back, SDL_CONTROLLER_BUTTON_BACK},
        {PadButton::Start, SDL_CONTROLLER_BUTTON_START},
        {PadButton::LeftShoulder, SDL_CONTROLLER_BUTTON_LEFTSHOULDER},
        {PadButton::RightShoulder, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER},
        {PadButton::DpadUp, SDL_CONTROLLER_BUTTON_DPAD_UP},
        {PadButton::DpadDown, SDL_CONTROLLER_BUTTON_DPAD_DOWN},
        {PadButton::DpadLeft, SDL_CONTROLLER_BUTTON_DPAD_LEFT},
        {PadButton::DpadRight, SDL_CONTROLLER_BUTTON_DPAD_RIGHT},
    };
    // A button without an entry in the table matches nothing and is ignored.
    for (const auto& b : kButtons)
        if (b.ours == button) SDL_JoystickSetVirtualButton(joystick, b.sdl, down ? 1 : 0);
}

void VirtualPad::SetStick(PadStick stick, Vec2 value) {
    SDL_Joystick* joystick = Stick(_index);
    if (!joystick) return;
    const bool left = stick == PadStick::Left;
    // Controllers count y downwards.
    SDL_JoystickSetVirtualAxis(joystick, left ? SDL_CONTROLLER_AXIS_LEFTX : SDL_CONTROLLER_AXIS_RIGHTX,
                               AxisValue(value.x));
    SDL_JoystickSetVirtualAxis(joystick, left ? SDL_CONTROLLER_AXIS_LEFTY : SDL_CONTROLLER_AXIS_RIGHTY,
                               AxisValue(-value.y));
}

}  // namespace lh
