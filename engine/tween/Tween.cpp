/*
 * Forwards each handle call to the core it watches, and does nothing once that core is gone. Lock
 * holds a shared pointer during the call, so the core outlives any callback it runs. Setters
 * return the handle either way, so chains need no checks.
 */
#include "engine/tween/Tween.h"

#include <algorithm>

#include "engine/tween/TweenCore.h"

namespace lh {

Tween& Tween::SetEase(Ease ease) {
    if (auto c = Lock()) c->ease = ease;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (auto c = Lock()) c->delay = std::max(seconds, 0.0f);
    return *this;
}

Tween& Tween::SetLoops(int count, LoopType type) {
    if (auto c = Lock()) {
        // Leaves no zero: -5 becomes -1, 0 becomes 1, 3 stays 3.
        c->loops = count < 0 ? -1 : std::max(count, 1);
        c->loopType = type;
    }
    return *this;
}

Tween& Tween::SetUpdate(bool unscaled) {
    if (auto c = Lock()) c->unscaled = unscaled;
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    if (auto c = Lock()) c->onComplete = std::move(callback);
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
    if (auto c = Lock()) c->onUpdate = std::move(callback);
    return *this;
}

void Tween::Kill(bool complete) {
    auto c = Lock();
    if (!c) return;
    // Has to come first: a killed core ignores Complete.
    if (complete) c->Complete();
    c->Kill();
}

void Tween::Complete() {
    if (auto c = Lock()) c->Complete();
}

bool Tween::IsActive() const {
    auto c = Lock();
    return c && c->IsActive();
}

float Tween::Duration() const {
    auto c = Lock();
    return c ? c->Duration() : 0;
}

}  // namespace lh
