/*
 * Keeps a switch's knob in step with the Toggle on the same object. Enabling subscribes to the
 * toggle and places the knob at once; after that each change slides it, and disabling
 * unsubscribes. Both ways of moving the knob first kill its running tweens.
 */
#include "game/navigation/AnimatedToggle.h"

#include "engine/core/Scene.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"

namespace lh {

void AnimatedToggle::Configure(RectTransform* point, float duration, Ease ease, float horizontalDistance,
                               float verticalDistance) {
    _point = point;
    _duration = duration;
    _ease = ease;
    _horizontalDistance = horizontalDistance;
    _verticalDistance = verticalDistance;
}

void AnimatedToggle::Awake() {
    _toggle = GetComponent<Toggle>();
}

void AnimatedToggle::OnEnable() {
    Toggle* toggle = _toggle.Get();
    if (!toggle) return;
    _handler = toggle->OnValueChanged.Add([this](bool on) { OnValueChanged(on); });
    // Changes made while this object was disabled were not heard, so the knob is placed from the
    // toggle's present state.
    ForceSet(toggle->IsOn());
}

void AnimatedToggle::OnDisable() {
    if (Toggle* toggle = _toggle.Get()) toggle->OnValueChanged.Remove(_handler);
}

void AnimatedToggle::ForceSet(bool isOn) {
    RectTransform* point = _point.Get();
    if (!point) return;
    // A slide still under way would go on moving the knob away from the place set here.
    scene().System<TweenSystem>().KillAll(point);
    point->anchoredPosition = isOn ? Vec2{_horizontalDistance, _verticalDistance} : Vec2{};
}

void AnimatedToggle::OnValueChanged(bool isOn) {
    RectTransform* point = _point.Get();
    if (!point) return;
    // On a quick second flip the new slide starts from wherever the knob is now, with no older
    // tween pulling against it.
    scene().System<TweenSystem>().KillAll(point);
    const Vec2 target = isOn ? Vec2{_horizontalDistance, _verticalDistance} : Vec2{};
    To(
        *point, [point] { return point->anchoredPosition; }, [point](Vec2 p) { point->anchoredPosition = p; },
        target, _duration)
        .SetEase(_ease)
        .SetUpdate(true);
}

}  // namespace lh
