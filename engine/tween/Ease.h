#pragma once
// Easing curves (Robert Penner's formulas) mapping a tween's time 0..1 to its progress.
namespace lh {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

// Progress at time t, clamped to 0..1: 0 at t <= 0, exactly 1 at t >= 1; Back and Elastic
// overshoot in between.
float EaseValue(Ease ease, float t);

}  // namespace lh
