#pragma once
// The scene's tweens: advances them once per frame after Update and the routines, with the
// scaled game clock or, per tween, the unscaled one. Get it with scene.System<TweenSystem>().
// Tweens started by a callback during a step begin with the next frame.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/base/Math.h"
#include "engine/core/SceneSystem.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

namespace lh {

class Object;
class Scene;
class TweenCore;

class TweenSystem : public SceneSystem {
public:
    explicit TweenSystem(Scene& scene);
    ~TweenSystem() override;

    // Animates a value from what getter reads when the tween starts to endValue. A non-null
    // target is checked every step: once destroyed, the tween stops without callbacks.
    Tween To(const Object* target, std::function<float()> getter, std::function<void(float)> setter,
             float endValue, float duration);
    Tween To(const Object* target, std::function<Vec2()> getter, std::function<void(Vec2)> setter,
             Vec2 endValue, float duration);
    Tween To(const Object* target, std::function<Vec3()> getter, std::function<void(Vec3)> setter,
             Vec3 endValue, float duration);
    Tween To(const Object* target, std::function<Color()> getter, std::function<void(Color)> setter,
             Color endValue, float duration);
    // An empty sequence to fill at once; a non-null target stops it when destroyed.
    Sequence CreateSequence(const Object* target = nullptr);
    // Starts a tween of a kind made elsewhere in this module.
    Tween Add(std::shared_ptr<TweenCore> core);

    // Kills every tween animating target, also inside sequences, leaving values where they
    // are (complete=true jumps them to their end first). Returns how many were killed.
    int KillAll(const Object* target, bool complete = false);
    // Tweens and sequences the system advances (a sequence counts once).
    int Count() const;

    // Reseeds the generator behind shakes, so a run can be reproduced.
    void SetRandomSeed(uint32_t seed);
    // Uniform in [0, 1) from the seeded generator.
    float NextRandom();

    void AfterUpdate() override;

private:
    Scene& _scene;
    std::vector<std::shared_ptr<TweenCore>> _tweens;
    uint32_t _random;
};

}  // namespace lh
