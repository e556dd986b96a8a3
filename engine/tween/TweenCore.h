#pragma once
// Shared state of one tween, owned by the TweenSystem (or by the sequence it was placed in)
// and watched by Tween handles. Internal to the tween module.
#include <functional>
#include <limits>
#include <memory>

#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace lh {

class Object;

class TweenCore {
public:
    // A non-null target is watched: once destroyed, the tween stops without callbacks.
    TweenCore(const Object* target, float duration);
    virtual ~TweenCore() = default;
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;

    // Settings, set through the handles before or while it plays.
    Ease ease = Ease::OutQuad;
    float delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool unscaled = false;
    std::function<void()> onComplete;
    std::function<void()> onUpdate;

    // The sequence driving it, or null for a tween the system advances.
    TweenCore* parent = nullptr;
    // Seconds played, delay included (tweens the system advances).
    float elapsed = 0;

    const Object* Target() const { return _target; }
    // Seconds of one loop.
    virtual float Duration() const { return _duration; }
    // Delay plus every loop; infinite for endless loops.
    float TotalDuration() const;
    bool Started() const { return _started; }
    bool Finished() const { return _complete; }
    bool IsActive() const;

    // Plays to this position (seconds from the start, delay included; forwards or backwards),
    // sets the value and calls back.
    void Seek(float position);
    // Jumps to the end, calls OnComplete and stops.
    void Complete();
    void Kill() { _killed = true; }
    bool Killed() const { return _killed; }
    // Kills this tween, or the tweens inside it, when they animate target; returns how many.
    virtual int KillTarget(const Object* target, bool complete);

protected:
    // Reads the start values (when the delay is over).
    virtual void Startup() {}
    // Shows the state at this time of a loop, 0..Duration(); mirrored in a Yoyo loop's
    // backward half.
    virtual void Render(float at, bool mirrored) = 0;
    // A new loop begins (after the previous one was rendered at its end).
    virtual void OnLoopChange() {}

private:
    const Object* _target;
    std::shared_ptr<bool> _alive;
    float _duration;
    float _position = -std::numeric_limits<float>::infinity();
    int _loop = -1;
    bool _started = false;
    bool _complete = false;
    bool _killed = false;
};

}  // namespace lh
