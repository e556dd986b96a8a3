/*
 * Draws a UI image through the software renderer and judges it by single pixels of the finished
 * picture. The fixture hands its renderer to the engine, a test sets the fields of the image, and
 * each pixel read first runs a frame, so what was set just before is already in the picture. One
 * table covers partial fills by shape, method, origin and direction. A last test covers the alpha
 * of a group and the clipping of a scroll viewport.
 */
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "UiTestScene.h"
#include "engine/render/Renderer2D.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollRect.h"

namespace lh {
namespace {

// A 200x200 software output; the canvas's reference is the same size, so one canvas unit is
// one pixel. The image under test covers (50, 50) to (150, 150) in white on black.
class UiDraw : public testing::Test {
protected:
    UiDraw() {
        engine().SetService<Renderer2D>(renderer.get());
        ui.canvas->referenceResolution = {200, 200};
    }
    Engine& engine() { return ui.engine; }
    Image* Square() { return ui.Panel("Image", {50, 50, 100, 100})->GetComponent<Image>(); }
    // Red of the pixel at a point of the image's rect.
    int RedAt(Vec2 local) {
        // The frame has to run before the read, since it is what draws the current state of the
        // scene. Red is the top byte of the pixel, hence the shift by 24.
        engine().Frame(1 / 60.f);
        return static_cast<int>(
            renderer->ReadPixel(static_cast<int>(50 + local.x), static_cast<int>(50 + local.y)) >> 24);
    }

    // Declared before the scene, so it is destroyed after it: the engine inside the scene holds
    // only a raw pointer to this renderer.
    std::unique_ptr<Renderer2D> renderer = Renderer2D::CreateSoftware(200, 200);
    UiTestScene ui;
};

struct FillCase {
    const char* name;
    ImageShape shape;
    FillMethod method;
    FillOrigin origin;
    bool clockwise;
    float amount;
    // Counted from the lower left corner with y upwards, so {75, 75} lies in the top right
    // quarter.
    std::vector<Vec2> filled, empty;  // points in the image's rect
};

// WithParamInterface and not TestWithParam, because UiDraw already brings testing::Test as a base
// and a second one would make it ambiguous.
class FilledImage : public UiDraw, public testing::WithParamInterface<FillCase> {};

TEST_P(FilledImage, DrawsOnlyTheFilledPart) {
    const FillCase& c = GetParam();
    ASSERT_TRUE(renderer);
    Image* image = Square();
    image->shape = c.shape;
    image->type = ImageType::Filled;
    image->fillMethod = c.method;
    image->fillOrigin = c.origin;
    image->fillClockwise = c.clockwise;
    image->fillAmount = c.amount;
    // Every point costs a frame of its own. A red from 50 to 200 passes neither check, so points
    // must keep clear of the blended edge of the fill.
    for (Vec2 p : c.filled) EXPECT_GT(RedAt(p), 200) << "at " << p.x << ", " << p.y;
    for (Vec2 p : c.empty) EXPECT_LT(RedAt(p), 50) << "at " << p.x << ", " << p.y;
}

// The points sit close to the edges they check. A quarter of 100 units from the left ends at x =
// 25, between 22 and 28; from the right it starts at 75, between 72 and 78. Radial fills turn
// about (50, 50): 0.6 is 216 degrees, so {40, 20} at about 198 degrees is filled and {25, 25} at
// 225 is not. In the circle of radius 50, {97, 97} has a filled angle but lies about 66 from the
// centre, outside the shape.
INSTANTIATE_TEST_SUITE_P(Table, FilledImage,
                         testing::Values(FillCase{"HorizontalFromLeft",
                                                  ImageShape::Rect,
                                                  FillMethod::Horizontal,
                                                  FillOrigin::Left,
                                                  true,
                                                  0.25f,
                                                  {{12, 50}, {22, 5}},
                                                  {{28, 50}, {62, 50}, {87, 50}}},
                                         FillCase{"HorizontalFromRight",
                                                  ImageShape::Rect,
                                                  FillMethod::Horizontal,
                                                  FillOrigin::Right,
                                                  true,
                                                  0.25f,
                                                  {{87, 50}, {78, 95}},
                                                  {{72, 50}, {12, 50}}},
                                         FillCase{"RadialFromTopClockwise",
                                                  ImageShape::Rect,
                                                  FillMethod::Radial360,
                                                  FillOrigin::Top,
                                                  true,
                                                  0.25f,
                                                  {{75, 75}, {95, 95}, {55, 95}},
                                                  {{25, 75}, {25, 25}, {75, 25}, {95, 45}}},
                                         FillCase{"RadialFromTopCounterClockwise",
                                                  ImageShape::Rect,
                                                  FillMethod::Radial360,
                                                  FillOrigin::Top,
                                                  false,
                                                  0.25f,
                                                  {{25, 75}},
                                                  {{75, 75}, {25, 25}, {75, 25}}},
                                         FillCase{"RadialPastHalfTurn",
                                                  ImageShape::Rect,
                                                  FillMethod::Radial360,
                                                  FillOrigin::Top,
                                                  true,
                                                  0.6f,
                                                  {{75, 75}, {75, 25}, {40, 20}},
                                                  {{25, 25}, {25, 75}}},
                                         FillCase{"RadialCircle",
                                                  ImageShape::Circle,
                                                  FillMethod::Radial360,
                                                  FillOrigin::Top,
                                                  true,
                                                  0.25f,
                                                  {{70, 70}},
                                                  {{97, 97}, {25, 75}}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(UiDraw, GroupAlphaMultipliesAndTheViewportClips) {
    ASSERT_TRUE(renderer);
    Image* image = Square();
    image->gameObject().AddComponent<CanvasGroup>()->alpha = 0.5f;
    // White is 255, so half of it over black is 127.5.
    EXPECT_NEAR(RedAt({50, 50}), 128, 3);

    // The square covers both points read below. Left active, it would show about 128 at canvas
    // (110, 50) and fail the check for black there.
    image->gameObject().SetActive(false);
    GameObject* view = ui.Panel("View", {0, 0, 100, 200});
    // A panel's image is white by default; cleared, it leaves the content as the only source of
    // white inside the viewport.
    view->GetComponent<Image>()->color = Color::Clear();
    auto* scroll = view->AddComponent<ScrollRect>();
    scroll->SetViewport(view->GetComponent<RectTransform>());
    scroll->content = ui.Panel("Content", {0, 0, 200, 200}, view)->GetComponent<RectTransform>();
    EXPECT_GT(RedAt({0, 0}), 200);  // canvas (50, 50): inside the viewport
    EXPECT_LT(RedAt({60, 0}), 50);  // canvas (110, 50): content, but outside the viewport
}

}  // namespace
}  // namespace lh
