#pragma once
// The sliding knob of a switch, on the toggle's own object: the knob sits at (0, 0) when off and
// at (horizontalDistance, verticalDistance) when on, and slides there on every change.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"

namespace lh {

class RectTransform;
class Toggle;

class AnimatedToggle : public Component {
public:
    // The knob, the slide's seconds and curve, and the knob's place when on (its anchored
    // position). Set before the object is enabled.
    void Configure(RectTransform* point, float duration, Ease ease, float horizontalDistance,
                   float verticalDistance);
    // Places the knob without animation.
    void ForceSet(bool isOn);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnValueChanged(bool isOn);

    Ref<RectTransform> _point;
    float _duration = 0.2f;
    Ease _ease = Ease::OutQuad;
    float _horizontalDistance = 0;
    float _verticalDistance = 0;
    Ref<Toggle> _toggle;
    Event<bool>::Id _handler = 0;
};

}  // namespace lh
