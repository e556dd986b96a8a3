#pragma once
// The button that opens and closes a drop-down panel, with an arrow that turns to show which.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace lh {

class Button;
class GameObject;
class Transform;

class ContentStateToggle : public Component {
public:
    Event<ContentStateToggle*> OnToggle;
    float _animationDuration = 0.5f;

    void SetParts(Button* stateButton, Transform* stateView);
    bool IsOn() const { return _isOn; }
    // Flips the state, raises OnToggle and turns the arrow.
    void Click();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float ArrowAngle() const { return _isOn ? 180.f : 0.f; }

    Ref<Button> _stateButton;
    Ref<GameObject> _stateView;
    bool _isOn = true;
};

}  // namespace lh
