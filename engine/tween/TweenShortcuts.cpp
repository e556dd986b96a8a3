/*
 * Builds tweens and hands them to the TweenSystem of the target's scene, which steps them.
 * Transform shortcuts wrap a getter and a setter around the transform; the To overloads pass on
 * the caller's own. ShakeScale instead adds a ScaleShake, which picks its random points when it
 * starts and afterwards just interpolates between them. The lambdas and ScaleShake hold the
 * transform by reference, so they depend on the core watching its object and no longer rendering
 * once that is destroyed.
 */
#include "engine/tween/TweenShortcuts.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenSystem.h"

namespace lh {
namespace {

TweenSystem& SystemOf(Transform& t) {
    return t.gameObject().scene().System<TweenSystem>();
}

// Moves the scale through random points around the start and back to it, straight lines
// between them.
class ScaleShake : public TweenCore {
public:
    // The shake count is vibrato times duration, rounded, and at least 2 so that an offset point
    // lies between the two ends: 10 per second gives 5 for 0.5 seconds and 2 for 0.1 seconds.
    ScaleShake(Transform& target, TweenSystem& system, float duration, float strength, int vibrato,
               float randomness, bool fadeOut)
        : TweenCore(&target.gameObject(), duration),
          _transform(target),
          _system(system),
          _strength(strength),
          _shakes(std::max(2, static_cast<int>(std::lround(std::max(vibrato, 1) * duration)))),
          _randomness(std::clamp(randomness, 0.0f, 180.0f)),
          _fadeOut(fadeOut) {
        // Replaces the base default so that the shakes are evenly spaced in time; SetEase can
        // still change it.
        ease = Ease::Linear;
    }

protected:
    // Fills _shakes + 1 points: the origin, _shakes - 1 offsets and the origin again. Each offset
    // draws one random number, so the order in which shakes start decides which numbers each one
    // gets.
    void Startup() override {
        const Vec3 origin = _transform.LocalScale();
        _points.assign(1, origin);
        float angle = _system.NextRandom() * 360;
        for (int i = 1; i < _shakes; ++i) {
            // Turns by 180 degrees give or take the randomness: 90 allows 90 to 270, 0 swings
            // straight back and forth.
            if (i > 1) angle += 180 + (_system.NextRandom() * 2 - 1) * _randomness;
            // Fading with 5 shakes and strength 1 gives the sizes 0.8, 0.6, 0.4 and 0.2.
            const float size = _strength * (_fadeOut ? static_cast<float>(_shakes - i) / _shakes : 1.0f);
            const Vec2 offset = Vec2(size, 0).Rotated(angle);
            _points.push_back({origin.x + offset.x, origin.y + offset.y, origin.z});
        }
        _points.push_back(origin);
    }

    void Render(float at, bool) override {
        const float d = Duration();
        const float t = EaseValue(ease, d > 0 ? at / d : 1);
        // Sets the stored origin itself, free of rounding; an ease that overshoots 1 also ends up
        // here.
        if (t >= 1) {
            _transform.SetLocalScale(_points.back());
            return;
        }
        // With 5 shakes, t = 0.5 gives f = 2.5, halfway from point 2 to point 3. An ease that dips
        // below 0 holds the first point.
        const float f = std::max(t, 0.0f) * _shakes;
        // Rounding can lift f to _shakes, where i + 1 would pass the last point.
        const int i = std::min(static_cast<int>(f), _shakes - 1);
        _transform.SetLocalScale(Vec3::Lerp(_points[i], _points[i + 1], f - i));
    }

private:
    Transform& _transform;
    TweenSystem& _system;
    float _strength;
    int _shakes;
    float _randomness;
    bool _fadeOut;
    std::vector<Vec3> _points;
};

}  // namespace

Tween TweenPosition(Transform& target, Vec3 endValue, float duration) {
    return SystemOf(target).To(
        &target.gameObject(), [&target] { return target.Position(); },
        [&target](Vec3 v) { target.SetPosition(v); }, endValue, duration);
}

Tween TweenLocalPosition(Transform& target, Vec3 endValue, float duration) {
    return SystemOf(target).To(
        &target.gameObject(), [&target] { return target.LocalPosition(); },
        [&target](Vec3 v) { target.SetLocalPosition(v); }, endValue, duration);
}

Tween TweenScale(Transform& target, Vec3 endValue, float duration) {
    return SystemOf(target).To(
        &target.gameObject(), [&target] { return target.LocalScale(); },
        [&target](Vec3 v) { target.SetLocalScale(v); }, endValue, duration);
}

Tween TweenScale(Transform& target, float endValue, float duration) {
    return TweenScale(target, Vec3(endValue, endValue, endValue), duration);
}

Tween TweenRotation(Transform& target, float endDegrees, float duration) {
    return SystemOf(target).To(
        &target.gameObject(), [&target] { return target.Rotation(); },
        [&target](float v) { target.SetRotation(v); }, endDegrees, duration);
}

Tween ShakeScale(Transform& target, float duration, float strength, int vibrato, float randomness,
                 bool fadeOut) {
    TweenSystem& system = SystemOf(target);
    return system.Add(
        std::make_shared<ScaleShake>(target, system, duration, strength, vibrato, randomness, fadeOut));
}

Tween To(Component& target, std::function<float()> getter, std::function<void(float)> setter, float endValue,
         float duration) {
    return target.scene().System<TweenSystem>().To(&target, std::move(getter), std::move(setter), endValue,
                                                   duration);
}

Tween To(Component& target, std::function<Vec2()> getter, std::function<void(Vec2)> setter, Vec2 endValue,
         float duration) {
    return target.scene().System<TweenSystem>().To(&target, std::move(getter), std::move(setter), endValue,
                                                   duration);
}

Tween To(Component& target, std::function<Vec3()> getter, std::function<void(Vec3)> setter, Vec3 endValue,
         float duration) {
    return target.scene().System<TweenSystem>().To(&target, std::move(getter), std::move(setter), endValue,
                                                   duration);
}

Tween To(Component& target, std::function<Color()> getter, std::function<void(Color)> setter, Color endValue,
         float duration) {
    return target.scene().System<TweenSystem>().To(&target, std::move(getter), std::move(setter), endValue,
                                                   duration);
}

}  // namespace lh
