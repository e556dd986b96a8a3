/*
 * Keeps a scene's tweens in one list and moves them by the frame time until they end. To builds a
 * ValueTween, Add and CreateSequence append to the list, and AfterUpdate seeks the active tweens
 * that have no parent, then drops finished, killed and parented ones. Handles watch their cores
 * weakly, so the list is what keeps an unparented tween alive. The system also holds the seeded
 * random state, which moves on with each number drawn.
 */
#include "engine/tween/TweenSystem.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/tween/SequenceCore.h"
#include "engine/tween/TweenCore.h"

namespace lh {
namespace {

constexpr uint32_t kDefaultSeed = 0x9E3779B9u;

float Mix(float a, float b, float t) {
    return Lerp(a, b, t);
}
Vec2 Mix(Vec2 a, Vec2 b, float t) {
    return Vec2::Lerp(a, b, t);
}
Vec3 Mix(Vec3 a, Vec3 b, float t) {
    return Vec3::Lerp(a, b, t);
}
Color Mix(Color a, Color b, float t) {
    return Color::Lerp(a, b, t);
}

// A value read through a getter and written through a setter.
template <class T>
class ValueTween : public TweenCore {
public:
    ValueTween(const Object* target, std::function<T()> getter, std::function<void(T)> setter, T end,
               float duration)
        : TweenCore(target, duration), _getter(std::move(getter)), _setter(std::move(setter)), _end(end) {}

protected:
    void Startup() override { _start = _getter(); }
    void Render(float at, bool) override {
        const float d = Duration();
        // A zero-length tween counts as fully played, which also avoids dividing by zero.
        const float e = EaseValue(ease, d > 0 ? at / d : 1);
        // The ends are set exactly, not through the interpolation's rounding.
        _setter(e == 1 ? _end : e == 0 ? _start : Mix(_start, _end, e));
    }

private:
    std::function<T()> _getter;
    std::function<void(T)> _setter;
    T _start{};
    T _end;
};

template <class T>
Tween Make(TweenSystem& system, const Object* target, std::function<T()> getter,
           std::function<void(T)> setter, T end, float duration) {
    // Without both functions nothing is queued; the empty handle that comes back accepts every
    // call and does nothing.
    if (!getter || !setter) return {};
    return system.Add(
        std::make_shared<ValueTween<T>>(target, std::move(getter), std::move(setter), end, duration));
}

}  // namespace

TweenSystem::TweenSystem(Scene& scene) : _scene(scene), _random(kDefaultSeed) {}

TweenSystem::~TweenSystem() = default;

Tween TweenSystem::To(const Object* target, std::function<float()> getter, std::function<void(float)> setter,
                      float endValue, float duration) {
    return Make(*this, target, std::move(getter), std::move(setter), endValue, duration);
}

Tween TweenSystem::To(const Object* target, std::function<Vec2()> getter, std::function<void(Vec2)> setter,
                      Vec2 endValue, float duration) {
    return Make(*this, target, std::move(getter), std::move(setter), endValue, duration);
}

Tween TweenSystem::To(const Object* target, std::function<Vec3()> getter, std::function<void(Vec3)> setter,
                      Vec3 endValue, float duration) {
    return Make(*this, target, std::move(getter), std::move(setter), endValue, duration);
}

Tween TweenSystem::To(const Object* target, std::function<Color()> getter, std::function<void(Color)> setter,
                      Color endValue, float duration) {
    return Make(*this, target, std::move(getter), std::move(setter), endValue, duration);
}

Sequence TweenSystem::CreateSequence(const Object* target) {
    auto core = std::make_shared<SequenceCore>(target);
    _tweens.push_back(core);
    return Sequence(core);
}

Tween TweenSystem::Add(std::shared_ptr<TweenCore> core) {
    Tween handle(core);
    _tweens.push_back(std::move(core));
    return handle;
}

int TweenSystem::KillAll(const Object* target, bool complete) {
    // Tweens without a target store null, so a null argument would otherwise kill all of those.
    if (!target) return 0;
    // Completing runs callbacks that may add tweens and move the list. The copy keeps the walk
    // valid and the cores alive, and leaves out tweens added to the list meanwhile.
    const std::vector<std::shared_ptr<TweenCore>> snapshot = _tweens;
    int killed = 0;
    for (const auto& t : snapshot)
        if (!t->parent) killed += t->KillTarget(target, complete);
    return killed;
}

// Filters, since killed and parented tweens stay in the list until the next AfterUpdate.
int TweenSystem::Count() const {
    return static_cast<int>(std::count_if(_tweens.begin(), _tweens.end(),
                                          [](const auto& t) { return !t->parent && t->IsActive(); }));
}

void TweenSystem::SetRandomSeed(uint32_t seed) {
    // Xorshift maps zero to zero, so a zero state would return 0 for ever.
    _random = seed ? seed : kDefaultSeed;
}

float TweenSystem::NextRandom() {
    // xorshift32: the same numbers on every platform.
    _random ^= _random << 13;
    _random ^= _random >> 17;
    _random ^= _random << 5;
    // Keeps the top 24 bits, which a float holds exactly: the largest result is 16777215 /
    // 16777216, so 1 is never reached.
    return static_cast<float>(_random >> 8) / static_cast<float>(1u << 24);
}

void TweenSystem::AfterUpdate() {
    const Time& time = _scene.engine().time();
    const float scaled = time.DeltaTime(), unscaled = time.UnscaledDeltaTime();
    // Callbacks may start or kill tweens; the new ones are added at the end and wait for the
    // next frame. Nothing leaves the list before the walk ends, so each tween lives through its
    // step even when a callback's addition moves the list.
    const size_t count = _tweens.size();
    for (size_t i = 0; i < count; ++i) {
        TweenCore& t = *_tweens[i];
        if (t.parent || !t.IsActive()) continue;
        // elapsed includes the delay: with delay 0.5, steps of 0.2 leave the tween waiting at 0.2
        // and 0.4 and start it at 0.6, which is 0.1 into its loop.
        t.elapsed += t.unscaled ? unscaled : scaled;
        t.Seek(t.elapsed);
        if (t.Finished()) t.Kill();
    }
    // A parented tween leaves the list too: its sequence drives it from then on.
    std::erase_if(_tweens, [](const auto& t) { return t->parent || !t->IsActive(); });
}

}  // namespace lh
