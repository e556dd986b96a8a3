#pragma once
// Ready-made tweens for transforms and components, started on their scene's TweenSystem.
// Each stops silently when its object is destroyed; TweenSystem::KillAll(&gameObject) (or the
// component, for To) stops them early.
#include <functional>

#include "engine/base/Math.h"
#include "engine/tween/Tween.h"

namespace lh {

class Component;
class Transform;

// World position.
Tween TweenPosition(Transform& target, Vec3 endValue, float duration);
Tween TweenLocalPosition(Transform& target, Vec3 endValue, float duration);
// Local scale; the float form scales x, y and z alike.
Tween TweenScale(Transform& target, Vec3 endValue, float duration);
Tween TweenScale(Transform& target, float endValue, float duration);
// World z rotation in degrees, numerically from the current angle (0 to 360 is a full turn).
Tween TweenRotation(Transform& target, float endDegrees, float duration);

// Shakes the local scale around its value at the start, ending exactly on it: vibrato
// shakes per second, strength their size, randomness (0..180 degrees) how much each shake's
// direction may differ from the reverse of the last; fadeOut shrinks them towards the end.
// Directions come from the scene TweenSystem's seeded generator.
Tween ShakeScale(Transform& target, float duration, float strength = 1, int vibrato = 10,
                 float randomness = 90, bool fadeOut = true);

// Any value of a component (colour, alpha, fill amount, anchored position); see TweenSystem::To.
Tween To(Component& target, std::function<float()> getter, std::function<void(float)> setter, float endValue,
         float duration);
Tween To(Component& target, std::function<Vec2()> getter, std::function<void(Vec2)> setter, Vec2 endValue,
         float duration);
Tween To(Component& target, std::function<Vec3()> getter, std::function<void(Vec3)> setter, Vec3 endValue,
         float duration);
Tween To(Component& target, std::function<Color()> getter, std::function<void(Color)> setter, Color endValue,
         float duration);

}  // namespace lh
