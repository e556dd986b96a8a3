#pragma once
// The space joystick's knob. A press inside the square of half side maxTouchShift around its
// rest position grabs it; while held, its offset from the grab point (world units, at most
// maxButtonShift long, zero inside a small dead zone) is the steering vector, raised every frame
// on the bus. Letting go starts a release delay of delayStopTime seconds: a grab within it goes
// on with the same steering, otherwise the delay ends with the stop event. Strokes and hint
// panels lock it; the end of the level re-centres and locks it.
//
// A game controller holds it a third way: while the knob is free, the left stick leaving zero
// (or a d-pad direction, a full-length push) grabs it at its rest point, the push times
// maxButtonShift is the pull, and the stick back at zero lets go. The pad reads nothing while a
// dialog is open (the d-pad moves its focus then). Whatever grabbed the knob (mouse, finger or
// pad) holds it until it lets go; the others are not read meanwhile.
//
// The knob may be a scene object (it moves in world units) or a screen object of the level's
// canvas (its rest position is the world point under its centre, taken again while it is not
// held so that it follows the window, and it is placed by the same offset converted to the
// canvas).
#include <any>

#include "engine/base/Math.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/base/Singleton.h"

namespace lh {

class FieldReader;
class Input;

class SpaceControll : public Singleton<SpaceControll> {
public:
    // Inside this distance from the grab point the knob steers with zero.
    static constexpr float DeadZone = 0.1f;

    Vec2 controlValue;
    float maxTouchShift = 1;
    float maxButtonShift = 1;
    Vec2 touchPosition;
    float delayStopTime = 1;
    bool touchMode = false;
    bool byTouch = false;
    // Held by a game controller rather than the mouse or a finger.
    bool byPad = false;
    bool lockInput = false;
    bool inDelayMode = false;
    Ref<GameObject> arrowsView;

    // The steering vector of a knob pulled by d from its grab point.
    static Vec2 SteerOf(Vec2 d, float maxButtonShift);

    void unlockInput() { lockInput = false; }
    // The knob's rest position, world units (known once it has started).
    Vec2 ButtonPosition() const { return _buttonPosition; }

    // Prefab fields: "maxTouchShift", "maxButtonShift", "delayStopTime", "arrowsView".
    void ReadTemplate(const FieldReader& f);

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    // The rest position: the object's world point, or the one under a screen knob's centre.
    bool TakeRestPosition();
    bool GrabTest(Vec2 screen);
    // The controller's push: the d-pad's direction at full length, else the left stick; zero
    // while a dialog is open. Takes the direction presses so they move no focus in play.
    static Vec2 PadPush(Input& in, bool dialogOpen);
    // Whether what grabbed the knob still holds it this frame.
    bool StillHeld(const Input& in, Vec2 push) const;
    void KnobMove(Vec2 screen);
    void TouchStart();
    void TouchStop();
    Routine DelayStop();
    void PlaceKnob();
    bool ToWorld(Vec2 screen, Vec2& world) const;
    void OnEndGame(const std::any&);
    void OnStartDraw(const std::any&);
    void OnStopDraw(const std::any&);

    Vec2 _buttonPosition;
    // A knob on the canvas: its anchored position at rest.
    Vec2 _restAnchored;
    RoutineHandle _delay;
    bool _subscribed = false;
};

}  // namespace lh
