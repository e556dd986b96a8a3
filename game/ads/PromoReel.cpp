/*
 * Moves the actor along a triangle wave of unscaled time and mirrors it on the way back.
 */
#include "game/ads/PromoReel.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/ui/RectTransform.h"

namespace lh {

void PromoReel::SetActor(RectTransform* actor, float range, float period) {
    _actor = actor;
    _range = range;
    _period = period > 0 ? period : 2;
}

void PromoReel::Update() {
    RectTransform* actor = _actor.Get();
    if (!_playing || !actor) return;
    _time += engine().time().UnscaledDeltaTime();
    const float phase = std::fmod(_time / _period, 2.0f);
    // A triangle wave: across in one period, back in the next.
    const float along = phase < 1 ? phase : 2 - phase;
    // With period 2 and range 100, 3 s gives phase 1.5, along 0.5 and x 0, the middle.
    actor->anchoredPosition.x = (along * 2 - 1) * _range;
    actor->transform().SetLocalScale({phase < 1 ? 1.f : -1.f, 1, 1});
}

}  // namespace lh
