/*
 * Checks the best fit of a text against a slow search that measures one whole size after another
 * with the same renderer. The table covers texts bound by width, height, wrapping or the minimum.
 * A second test changes one text and its rectangle between calls, so that a size found earlier
 * must not be given for new values.
 */
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "engine/render/Renderer2D.h"

namespace lh {
namespace {

// The best fit against the plain definition: the largest whole size from fontSize down to
// minFontSize whose measured block fits the rectangle (half a pixel of slack), else the minimum.
float LargestFitting(Renderer2D& renderer, const Text& t, Rect r) {
    const int lo = static_cast<int>(std::max(1.0f, t.minFontSize));
    // The minimum itself is returned unmeasured, whether or not it fits. When it lies above
    // fontSize, as with 20 and 30, the loop never runs and the result is 30.
    for (int size = static_cast<int>(t.fontSize); size > lo; --size) {
        TextStyle style;
        style.size = static_cast<float>(size);
        style.bold = t.bold;
        style.maxWidth = t.wrap ? r.w : 0;
        const Vec2 m = renderer.MeasureText(t.text, style);
        if (m.x <= r.w + 0.5f && m.y <= r.h + 0.5f) return static_cast<float>(size);
    }
    return static_cast<float>(lo);
}

struct FitCase {
    const char* name;
    std::string text;
    Rect rect;
    float fontSize, minFontSize;
    bool wrap, bold;
};

class TextFit : public testing::TestWithParam<FitCase> {};

TEST_P(TextFit, IsTheLargestSizeThatFits) {
    const FitCase& c = GetParam();
    // The output can be smaller than the rectangles, since text is only measured here and not
    // drawn.
    std::unique_ptr<Renderer2D> renderer = Renderer2D::CreateSoftware(64, 64);
    Text t;
    t.text = c.text;
    t.fontSize = c.fontSize;
    t.minFontSize = c.minFontSize;
    t.wrap = c.wrap;
    t.bold = c.bold;
    t.bestFit = true;
    const float expected = LargestFitting(*renderer, t, c.rect);
    // Compared exactly, as both sides are whole sizes.
    EXPECT_EQ(t.DrawnSize(*renderer, c.rect, 1), expected);
    // Asked again (the next frame), the same.
    EXPECT_EQ(t.DrawnSize(*renderer, c.rect, 1), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Labels, TextFit,
    testing::Values(
        FitCase{"FitsWhole", "Quit", {0, 0, 400, 120}, 60, 26, false, true},
        FitCase{"ShrinksToTheWidth", "LINEHAUL", {0, 0, 700, 200}, 140, 40, false, true},
        FitCase{"ShrinksToTheHeight", "Play", {0, 0, 900, 40}, 90, 10, false, false},
        FitCase{"CyrillicAndSymbols", "Грузовик ★ ▶", {0, 0, 230, 90}, 80, 12, false, true},
        FitCase{"WrappedLines", "Our game DECAY is out now, get it", {0, 0, 300, 90}, 48, 8, true, false},
        FitCase{"NothingFitsGivesTheMinimum", "A very long label", {0, 0, 20, 6}, 40, 14, false, false},
        FitCase{"MinimumAboveFontSize", "Tiny", {0, 0, 5, 5}, 20, 30, false, false}),
    [](const testing::TestParamInfo<FitCase>& info) { return std::string(info.param.name); });

TEST(TextFitChange, FollowsTheTextAndTheRectangle) {
    std::unique_ptr<Renderer2D> renderer = Renderer2D::CreateSoftware(64, 64);
    Text t;
    t.text = "Go";
    t.fontSize = 100;
    t.minFontSize = 10;
    t.wrap = false;
    t.bestFit = true;
    const Rect box{0, 0, 300, 80};
    const float shortText = t.DrawnSize(*renderer, box, 1);
    t.text = "Go to the garage";
    const float longText = t.DrawnSize(*renderer, box, 1);
    EXPECT_LT(longText, shortText);
    EXPECT_EQ(longText, LargestFitting(*renderer, t, box));
    // Only the width grows, so a larger size shows that the width was the limit before.
    const Rect wide{0, 0, 900, 80};
    EXPECT_EQ(t.DrawnSize(*renderer, wide, 1), LargestFitting(*renderer, t, wide));
    EXPECT_GT(t.DrawnSize(*renderer, wide, 1), longText);
    // Without the best fit, fontSize comes back unchanged.
    t.bestFit = false;
    EXPECT_EQ(t.DrawnSize(*renderer, wide, 1), 100);
}

}  // namespace
}  // namespace lh
