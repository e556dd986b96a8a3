/*
 * Holds an open or closed state that each press flips, and turns the arrow to match. It starts
 * open, and listeners read the new state through IsOn.
 */
#include "game/constructor/garage/ContentStateToggle.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Button.h"

namespace lh {

void ContentStateToggle::SetParts(Button* stateButton, Transform* stateView) {
    OnDisable();
    _stateButton = stateButton;
    _stateView = stateView ? &stateView->gameObject() : nullptr;
    if (IsActiveAndEnabled()) OnEnable();
}

void ContentStateToggle::OnEnable() {
    if (Button* button = _stateButton.Get()) button->OnClick.Add(this, &ContentStateToggle::Click);
    // Set at once, without a tween: 180 degrees when open, 0 when closed.
    if (GameObject* arrow = _stateView.Get()) arrow->transform().SetLocalRotation(ArrowAngle());
}

void ContentStateToggle::OnDisable() {
    if (Button* button = _stateButton.Get()) button->OnClick.RemoveTarget(this);
}

void ContentStateToggle::Click() {
    // Flipped first, because both the listeners and the arrow's target angle depend on the new
    // value.
    _isOn = !_isOn;
    OnToggle(this);
    if (GameObject* arrow = _stateView.Get())
        TweenRotation(arrow->transform(), ArrowAngle(), _animationDuration).SetEase(Ease::InOutSine);
}

}  // namespace lh
