/*
 * Turns a position in seconds into a loop number and a time within that loop, then has the derived
 * class render it. Seek does the work: the first position at or past the delay triggers Startup,
 * and the callbacks follow the render. Rendering and onUpdate can run outside code that kills the
 * tween, so the flag is read again after them.
 */
#include "engine/tween/TweenCore.h"

#include <algorithm>

#include "engine/core/Object.h"

namespace lh {

TweenCore::TweenCore(const Object* target, float duration)
    : _target(target), _alive(target ? target->LifeToken() : nullptr), _duration(std::max(duration, 0.0f)) {}

float TweenCore::TotalDuration() const {
    const float d = Duration();
    // An endless zero-length tween would loop every frame: it plays once.
    if (loops < 0 && d > 0) return std::numeric_limits<float>::infinity();
    return delay + d * std::max(loops, 1);
}

bool TweenCore::IsActive() const {
    if (_killed || (_alive && !*_alive)) return false;
    return !parent || parent->IsActive();
}

void TweenCore::Seek(float position) {
    if (_killed) return;
    if (_alive && !*_alive) {
        _killed = true;
        return;
    }
    const float total = TotalDuration();
    position = std::min(position, total);
    // A repeated position, as after a zero time step, renders nothing and calls nothing back.
    if (position == _position) return;
    const bool forward = position > _position;
    _position = position;
    if (position < delay) {
        if (!_started) return;
        // Rewound to before its start (a sequence looping or playing backwards).
        _loop = -1;
        _complete = false;
        Render(0, false);
        return;
    }
    if (!_started) {
        _started = true;
        Startup();
    }
    const float d = Duration();
    int loop = 0;
    float at = d;
    if (position >= total) {
        loop = std::max(loops, 1) - 1;
    } else if (d > 0) {
        // With delay 1, loops of 2 seconds and position 4.5 this gives loop 1, at 1.5; Yoyo
        // mirrors odd loops and shows 0.5.
        loop = static_cast<int>((position - delay) / d);
        at = std::clamp(position - delay - loop * d, 0.0f, d);
    }
    if (forward && _loop >= 0 && loop != _loop) {
        // Show the end of the loop that was left before the next one begins.
        const bool wasMirrored = loopType == LoopType::Yoyo && _loop % 2 == 1;
        Render(wasMirrored ? 0 : d, wasMirrored);
        if (_killed) return;
        OnLoopChange();
    }
    _loop = loop;
    const bool mirrored = loopType == LoopType::Yoyo && loop % 2 == 1;
    Render(mirrored ? d - at : at, mirrored);
    if (_killed) return;
    if (onUpdate) {
        // The copy keeps the function alive if it replaces onUpdate while running.
        auto callback = onUpdate;
        callback();
        if (_killed) return;
    }
    const bool done = position >= total;
    if (!done) {
        // Moving back off the end lets onComplete run again at the next arrival.
        _complete = false;
    } else if (!_complete) {
        _complete = true;
        if (onComplete) {
            auto callback = onComplete;
            callback();
        }
    }
}

void TweenCore::Complete() {
    if (!IsActive()) return;
    // Makes the total finite: during loop 2 loops becomes 3, before the first loop it becomes 1.
    if (loops < 0) loops = std::max(_loop, 0) + 1;
    Seek(TotalDuration());
    _killed = true;
}

int TweenCore::KillTarget(const Object* target, bool complete) {
    if (_killed || _target != target) return 0;
    if (complete) Complete();
    _killed = true;
    return 1;
}

}  // namespace lh
