/*
 * Computes easing curves as plain functions of time, without state. EaseValue handles both ends
 * itself and picks a formula for the times between. Elastic and bounce are written once in their
 * Out form; the In form is that curve turned around, 1 - f(1 - t), and InOut joins a half-size In
 * to a half-size Out.
 */
#include "engine/tween/Ease.h"

#include <cmath>

#include "engine/base/Math.h"

namespace lh {
namespace {

// Makes InBack dip to about -0.1, near t = 0.42.
constexpr float kBackOvershoot = 1.70158f;
constexpr float kElasticPeriod = 0.3f;
// Penner's InOut elastic stretches the period by 1.5.
constexpr float kInOutElasticPeriod = kElasticPeriod * 1.5f;

// Four parabolas of the same steepness. As 2.75 squared is 7.5625, the first reaches 1 at t =
// 1/2.75; the second starts there at 0.25 + 0.75 = 1, so the pieces meet without a jump.
float OutBounce(float t) {
    if (t < 1 / 2.75f) return 7.5625f * t * t;
    if (t < 2 / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}

// Amplitude 1: the phase shift is a quarter period.
float OutElastic(float t, float period) {
    // With this shift the sine is -1 at t = 0, so the curve starts at -1 + 1 = 0.
    const float s = period / 4;
    return std::pow(2.0f, -10 * t) * std::sin((t - s) * (2 * kPi) / period) + 1;
}

float InElastic(float t, float period) {
    return 1 - OutElastic(1 - t, period);
}

}  // namespace

float EaseValue(Ease ease, float t) {
    if (t <= 0) return 0;
    // The elastic formula does not end exactly on 1: with period 0.3 it gives about 1.0005 at t =
    // 1.
    if (t >= 1) return 1;
    constexpr float s = kBackOvershoot;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine:
            return std::sin(t * kPi / 2);
        case Ease::InOutSine:
            return -(std::cos(kPi * t) - 1) / 2;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return t * (2 - t);
        case Ease::InOutQuad:
            return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic: {
            const float u = t - 1;
            return u * u * u + 1;
        }
        case Ease::InOutCubic:
            return t < 0.5f ? 4 * t * t * t : 1 - 4 * (1 - t) * (1 - t) * (1 - t);
        case Ease::InBack:
            // Negative until t reaches s / (s + 1), about 0.63; at t = 0.5 it is about -0.088.
            return t * t * ((s + 1) * t - s);
        case Ease::OutBack: {
            const float u = t - 1;
            return u * u * ((s + 1) * u + s) + 1;
        }
        case Ease::InOutBack: {
            // The larger constant makes up for the halving below: at t = 0.25 the result is about
            // -0.1, where plain s would give about -0.044.
            const float s2 = s * 1.525f;
            if (t < 0.5f) {
                const float u = 2 * t;
                return u * u * ((s2 + 1) * u - s2) / 2;
            }
            const float u = 2 * t - 2;
            return (u * u * ((s2 + 1) * u + s2) + 2) / 2;
        }
        case Ease::InElastic:
            return InElastic(t, kElasticPeriod);
        case Ease::OutElastic:
            return OutElastic(t, kElasticPeriod);
        case Ease::InOutElastic:
            // Each half is the matching elastic curve, squeezed into half the time.
            return t < 0.5f ? InElastic(2 * t, kInOutElasticPeriod) / 2
                            : (1 + OutElastic(2 * t - 1, kInOutElasticPeriod)) / 2;
        case Ease::InBounce:
            return 1 - OutBounce(1 - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            // At t = 0.25 this is (1 - OutBounce(0.5)) / 2 = (1 - 0.765625) / 2, about 0.117.
            return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
    }
    // A value that matches no case moves linearly.
    return t;
}

}  // namespace lh
