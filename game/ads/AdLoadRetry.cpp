/*
 * Turns the run of failures into a due time; _attempt stops at 5, where 2 * 32 is no longer below
 * 64.
 */
#include "game/ads/AdLoadRetry.h"

#include <cmath>

namespace lh {

void AdLoadRetry::Schedule() {
    float delay = MinDelay * std::exp2(float(_attempt));
    if (delay < MaxDelay)
        ++_attempt;
    else
        delay = MaxDelay;
    _retryTime = _now() + delay;
}

}  // namespace lh
