#pragma once
// Handle to a running tween or sequence. It watches the tween without owning it: once the
// tween finished or was killed every call is a no-op and IsActive reads false.
//
//   TweenScale(button.transform(), 1.2f, 0.3f).SetEase(Ease::OutBack).OnComplete([] { ... });
#include <functional>
#include <memory>

#include "engine/tween/Ease.h"

namespace lh {

class TweenCore;

// How a looping tween starts its next loop.
enum class LoopType {
    Restart,  // back to the start value
    Yoyo,     // plays backwards, then forwards again
};

class Tween {
public:
    Tween() = default;
    explicit Tween(const std::shared_ptr<TweenCore>& core) : _core(core) {}

    // The curve of each loop (default OutQuad; a sequence plays linearly).
    Tween& SetEase(Ease ease);
    // Seconds before the tween starts; its start value is read when the delay is over.
    Tween& SetDelay(float seconds);
    // Number of loops, -1 for ever (a tween placed in a sequence loops a finite number).
    Tween& SetLoops(int count, LoopType type = LoopType::Restart);
    // True: advances with unscaled time, so it runs while the game is paused.
    Tween& SetUpdate(bool unscaled);
    // Called once when the last loop ends (not when killed or its target is destroyed).
    Tween& OnComplete(std::function<void()> callback);
    // Called after every step that moved the value.
    Tween& OnUpdate(std::function<void()> callback);

    // Stops where it is; complete=true jumps to the end first (OnComplete runs).
    void Kill(bool complete = false);
    // Jumps to the end (the end of the current loop for endless loops), calls OnComplete, stops.
    void Complete();
    // True until it finished, was killed or its target was destroyed.
    bool IsActive() const;
    // Seconds of one loop, without the delay.
    float Duration() const;

private:
    friend class Sequence;
    std::shared_ptr<TweenCore> Lock() const { return _core.lock(); }

    std::weak_ptr<TweenCore> _core;
};

}  // namespace lh
