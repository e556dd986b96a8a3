#pragma once
// Makes a garage part follow the pointer: pressed (or taken out of the panel) it comes 2 units
// nearer the camera and is drawn over the rest of the vehicle, moves by the pointer's world
// deltas, and on release goes back to its resting depth and reports the drop.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/constructor/garage/IInputSensor.h"
#include "game/constructor/IPartDropEvent.h"
#include "game/constructor/IPartTouchEvent.h"

namespace lh {

class GameObject;
class Renderable;

class InputMoveSensor : public Component, public IInputSensor, public IPartDropEvent, public IPartTouchEvent {
public:
    // Depth offset of a held part (towards the camera).
    static constexpr float _selectedZPosition = -2.0f;
    // Added to the sorting order of the part's renderers while it is held.
    static constexpr int HeldSortingBoost = 100;

    Event<>& OnPartDropped() override { return _onPartDropped; }
    Event<IInputSensor*>& OnPartTouch() override { return _onPartTouch; }
    void OnInputDown(Vec2 position, GameInputSystem* inputSystem) override;
    // Gives a garage part that hangs by a connector and has no drop source of its own a move
    // sensor, and, without a collider, a trigger box around its visible shapes, so it can be
    // picked up. Call it while the part's creation batch is still open (before it wakes).
    static void AddTo(GameObject& part);

protected:
    // A part deleted while held lets go of the pointer's events.
    void OnDestroy() override;

private:
    void InputDrag(Vec2 point, Vec2 delta);
    void InputUp(Vec2 point);
    void Release();
    void Lift(bool up);

    Event<> _onPartDropped;
    Event<IInputSensor*> _onPartTouch;
    GameInputSystem* _inputSystem = nullptr;
    std::vector<Ref<Renderable>> _lifted;
};

}  // namespace lh
