/*
 * Checks easing curves against exact values and against properties they must share. One
 * parameterized test runs for every listed curve and covers its ends, its midpoint and its
 * continuity. Separate tests then check further points, the overshoot of some curves and the
 * symmetry between In and Out forms.
 */
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/base/Math.h"

namespace lh {
namespace {

struct EaseCase {
    std::string name;
    Ease ease;
    // Expected value at t = 0.5, the one point where each curve is compared with its own number.
    float atHalf;
};

class EaseCurve : public testing::TestWithParam<EaseCase> {};

TEST_P(EaseCurve, StartsAtZeroEndsAtOneAndMatchesTheFormulaHalfway) {
    const EaseCase& c = GetParam();
    EXPECT_EQ(EaseValue(c.ease, 0), 0.0f);
    EXPECT_EQ(EaseValue(c.ease, 1), 1.0f);
    // Input outside 0 to 1 is clamped, so a time before the start or past the end gives exactly
    // the end value.
    EXPECT_EQ(EaseValue(c.ease, -0.5f), 0.0f);
    EXPECT_EQ(EaseValue(c.ease, 2), 1.0f);
    EXPECT_NEAR(EaseValue(c.ease, 0.5f), c.atHalf, 1e-5f);
    // No jumps: every curve is continuous, so small steps move it a little.
    for (int i = 0; i < 1000; ++i)
        EXPECT_LT(std::abs(EaseValue(c.ease, (i + 1) / 1000.f) - EaseValue(c.ease, i / 1000.f)), 0.05f) << i;
}

// The InBack formula t * t * (2.70158 * t - 1.70158) at t = 0.5: 0.25 * (1.35079 - 1.70158) is
// about -0.0877. OutBack mirrors it, giving about 1.0877.
const float kBackHalf = 0.25f * (2.70158f * 0.5f - 1.70158f);

// The last argument names each test after its curve, so names must be unique and contain only
// characters that are valid in a test name.
INSTANTIATE_TEST_SUITE_P(
    Penner, EaseCurve,
    testing::Values(
        EaseCase{"Linear", Ease::Linear, 0.5f}, EaseCase{"InSine", Ease::InSine, 1 - std::cos(kPi / 4)},
        EaseCase{"OutSine", Ease::OutSine, std::sin(kPi / 4)}, EaseCase{"InOutSine", Ease::InOutSine, 0.5f},
        EaseCase{"InQuad", Ease::InQuad, 0.25f}, EaseCase{"OutQuad", Ease::OutQuad, 0.75f},
        EaseCase{"InOutQuad", Ease::InOutQuad, 0.5f}, EaseCase{"InCubic", Ease::InCubic, 0.125f},
        EaseCase{"OutCubic", Ease::OutCubic, 0.875f}, EaseCase{"InOutCubic", Ease::InOutCubic, 0.5f},
        EaseCase{"InBack", Ease::InBack, kBackHalf}, EaseCase{"OutBack", Ease::OutBack, 1 - kBackHalf},
        EaseCase{"InOutBack", Ease::InOutBack, 0.5f}, EaseCase{"InElastic", Ease::InElastic, -0.015625f},
        EaseCase{"OutElastic", Ease::OutElastic, 1.015625f},
        EaseCase{"InOutElastic", Ease::InOutElastic, 0.5f}, EaseCase{"InBounce", Ease::InBounce, 0.234375f},
        EaseCase{"OutBounce", Ease::OutBounce, 0.765625f}, EaseCase{"InOutBounce", Ease::InOutBounce, 0.5f}),
    [](const auto& info) { return info.param.name; });

TEST(Ease, KnownPoints) {
    // The halves of InOutQuad follow different formulas: 2 * 0.25 * 0.25 = 0.125 in the first, and
    // 1 - 2 * 0.25 * 0.25 = 0.875 at 0.75 in the second.
    EXPECT_FLOAT_EQ(EaseValue(Ease::InOutQuad, 0.25f), 0.125f);
    EXPECT_FLOAT_EQ(EaseValue(Ease::InOutQuad, 0.75f), 0.875f);
    EXPECT_FLOAT_EQ(EaseValue(Ease::OutSine, 0.5f), std::sin(kPi / 4));
    EXPECT_FLOAT_EQ(EaseValue(Ease::InOutCubic, 0.25f), 0.0625f);
    EXPECT_FLOAT_EQ(EaseValue(Ease::OutBounce, 0.25f), 7.5625f * 0.0625f);
}

TEST(Ease, BackAndElasticOvershoot) {
    float outBackMax = 0, inBackMin = 0, outElasticMax = 0;
    for (int i = 1; i < 100; ++i) {
        const float t = i / 100.f;
        outBackMax = std::max(outBackMax, EaseValue(Ease::OutBack, t));
        inBackMin = std::min(inBackMin, EaseValue(Ease::InBack, t));
        outElasticMax = std::max(outElasticMax, EaseValue(Ease::OutElastic, t));
    }
    // OutBack peaks about 10% past the end.
    EXPECT_GT(outBackMax, 1.09f);
    // The upper limit matters too: a wrong overshoot constant could still pass the lower one.
    EXPECT_LT(outBackMax, 1.11f);
    EXPECT_LT(inBackMin, -0.09f);
    EXPECT_GT(outElasticMax, 1.3f);
}

TEST(Ease, InCurvesMirrorTheirOutCurves) {
    const std::pair<Ease, Ease> pairs[] = {
        {Ease::InSine, Ease::OutSine},       {Ease::InQuad, Ease::OutQuad},
        {Ease::InCubic, Ease::OutCubic},     {Ease::InBack, Ease::OutBack},
        {Ease::InElastic, Ease::OutElastic}, {Ease::InBounce, Ease::OutBounce}};
    for (auto [in, out] : pairs)
        for (int i = 0; i <= 20; ++i) {
            const float t = i / 20.f;
            // An In curve is its Out curve turned by half a turn. For InQuad at t = 0.25, 0.0625
            // must equal 1 - OutQuad(0.75) = 1 - 0.9375. The tolerance absorbs float rounding.
            EXPECT_NEAR(EaseValue(in, t), 1 - EaseValue(out, 1 - t), 1e-5f)
                << static_cast<int>(in) << " t=" << t;
        }
}

}  // namespace
}  // namespace lh
