/*
 * Draws straight into an off-screen software renderer and reads pixels back to check shapes,
 * clipping, blending, render targets and text. Coordinates are pixels from the bottom left, while
 * a whole image read back starts with its top row. A single pixel comes back packed with red in
 * the highest byte and alpha in the lowest. Most tests share a 120x80 output that starts out
 * black; the single-line text test makes its own renderers so that measuring and drawing stay
 * apart.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/render/RenderTexture.h"
#include "engine/render/Texture.h"
#include "tests/engine/render/RenderTestUtil.h"

using namespace lh;
using namespace lh::test;

namespace {

class Renderer2DTest : public ::testing::Test {
protected:
    Renderer2DTest() : r(Renderer2D::CreateSoftware(120, 80)) { r->Clear(Color::Black()); }
    // Counts pixels whose red, green and blue add up to more than 200. Alpha is left out, because
    // the black background is opaque too and would otherwise count as lit.
    int CountLit(Rect area) {
        int lit = 0;
        std::vector<uint8_t> px = r->ReadPixels(area);
        for (size_t i = 0; i < px.size(); i += 4) lit += (px[i] + px[i + 1] + px[i + 2]) > 200;
        return lit;
    }
    std::unique_ptr<Renderer2D> r;
};

TEST_F(Renderer2DTest, OriginIsTheBottomLeftCornerAndImagesAreTopRowFirst) {
    ASSERT_TRUE(r);
    EXPECT_EQ(r->OutputSize(), (Vec2{120, 80}));
    r->FillRect({0, 0, 10, 5}, Color::Hex(0xFF0000));
    EXPECT_TRUE(SameColor(r->ReadPixel(0, 0), kRed));
    EXPECT_TRUE(SameColor(r->ReadPixel(9, 4), kRed));
    EXPECT_TRUE(SameColor(r->ReadPixel(10, 0), kBlack));
    EXPECT_TRUE(SameColor(r->ReadPixel(0, 5), kBlack));
    std::vector<uint8_t> image = r->ReadPixels();
    ASSERT_EQ(image.size(), 120u * 80 * 4);
    EXPECT_EQ(image[(79 * 120) * 4], 255);  // bottom row, first pixel
    EXPECT_EQ(image[0], 0);                 // top row
}

TEST_F(Renderer2DTest, ClipLimitsDrawingAndPopsBack) {
    r->PushClip({10, 10, 20, 20});
    r->PushClip({20, 0, 50, 50});  // intersects to x 20..30, y 10..30
    r->FillRect({0, 0, 120, 80}, Color::White());
    r->PopClip();
    // The circle's centre lies outside the inner clip (x from 20) but inside the outer one (x from
    // 10), so it shows up only if the first pop brought the outer clip back.
    r->FillCircle({15, 15}, 2, Color::Hex(0xFF0000));
    r->PopClip();
    EXPECT_TRUE(SameColor(r->ReadPixel(25, 20), kWhite));
    EXPECT_TRUE(SameColor(r->ReadPixel(15, 20), kBlack));
    EXPECT_TRUE(SameColor(r->ReadPixel(25, 35), kBlack));
    EXPECT_TRUE(SameColor(r->ReadPixel(15, 15), kRed));
    // Both clips are popped, so this fill must reach (100, 70), which neither clip contained.
    r->FillRect({0, 0, 120, 80}, Color::White());
    EXPECT_TRUE(SameColor(r->ReadPixel(100, 70), kWhite));
}

// Geometry waits to be drawn in batches of one blend mode: what is drawn later still lands on
// top, across blend modes, a clip and a texture drawn in between.
TEST_F(Renderer2DTest, BatchedGeometryKeepsTheDrawingOrder) {
    r->FillRect({0, 0, 40, 40}, Color::Hex(0xFF0000));
    // Alpha 128 is about half, so blue over red leaves roughly 128 in each channel. The checks
    // below ask only for more than 64 (0x40), enough to prove that both layers contributed.
    r->FillRect({0, 0, 20, 20}, Color::Rgba(0, 0, 255, 128));
    r->FillRect({0, 0, 10, 10}, Color::White());
    r->PushClip({60, 0, 20, 20});
    r->FillRect({50, 0, 40, 40}, Color::Hex(0xFF0000));
    r->PopClip();
    const Texture white = Texture::FromPixels(1, 1, {255, 255, 255, 255});
    r->DrawTexture(white, {100, 0, 10, 10});
    r->FillRect({105, 0, 10, 10}, Color::Hex(0xFF0000));
    EXPECT_TRUE(SameColor(r->ReadPixel(5, 5), kWhite));
    const uint32_t blended = r->ReadPixel(15, 15);
    EXPECT_GT(blended & 0xFF00, 0x4000u);  // blue over the red
    EXPECT_GT(blended >> 24, 0x40u);       // red under the blue
    EXPECT_TRUE(SameColor(r->ReadPixel(30, 30), kRed));
    EXPECT_TRUE(SameColor(r->ReadPixel(55, 5), kBlack));  // outside the clip
    EXPECT_TRUE(SameColor(r->ReadPixel(65, 5), kRed));
    EXPECT_TRUE(SameColor(r->ReadPixel(102, 5), kWhite));
    EXPECT_TRUE(SameColor(r->ReadPixel(107, 5), kRed));  // over the texture
}

TEST_F(Renderer2DTest, ConcavePolygonLeavesItsNotchEmpty) {
    // An L: the upper right quarter of the square is outside.
    r->FillPolygon({{10, 10}, {50, 10}, {50, 30}, {30, 30}, {30, 50}, {10, 50}}, Color::White());
    // One sample in each arm of the L, then one in the notch between them.
    EXPECT_TRUE(SameColor(r->ReadPixel(20, 40), kWhite));
    EXPECT_TRUE(SameColor(r->ReadPixel(40, 20), kWhite));
    EXPECT_TRUE(SameColor(r->ReadPixel(40, 40), kBlack));
}

TEST_F(Renderer2DTest, RoundedRectKeepsItsCornersOpen) {
    r->FillRoundedRect({10, 10, 60, 40}, 12, Color::White());
    EXPECT_TRUE(SameColor(r->ReadPixel(40, 30), kWhite));
    // The corner arc is centred on (22, 22) with radius 12. The centre of pixel (11, 11) is about
    // 14.8 away, so it stays open, while (11, 30) lies on the straight left side.
    EXPECT_TRUE(SameColor(r->ReadPixel(11, 11), kBlack));
    EXPECT_TRUE(SameColor(r->ReadPixel(11, 30), kWhite));
}

TEST_F(Renderer2DTest, TranslucentStrokeBlendsOnceWhereItsPiecesOverlap) {
    // A sharp V: the two arms overlap near the bottom corner.
    r->DrawPolyline({{20, 70}, {40, 20}, {60, 70}}, 14, Color::Hex(0xFFFFFF).WithAlpha(0.5f));
    // (30, 45) is the midpoint of the left arm, covered by one piece; (40, 24) is just above the
    // tip, where both arms lie. White at half alpha over black gives 0x80, and blending twice
    // would give about 0xBF.
    uint32_t arm = r->ReadPixel(30, 45), corner = r->ReadPixel(40, 24);
    EXPECT_TRUE(SameColor(arm, 0x808080FF, 2));
    EXPECT_TRUE(SameColor(corner, arm, 1));
    EXPECT_TRUE(SameColor(r->ReadPixel(40, 60), kBlack));
}

TEST_F(Renderer2DTest, TranslucentOutlineBlendsOnceInItsCorners) {
    // Square corners: the sides' bands share the inner 5 x 5 corner squares.
    r->DrawRoundedRect({20, 20, 80, 40}, 0, 10, Color::Hex(0xFFFFFF).WithAlpha(0.5f));
    // The 10 px band is centred on the outline, 5 px to each side, so x 22 is inside the left band
    // (15 to 25).
    const uint32_t side = r->ReadPixel(22, 40);
    EXPECT_TRUE(SameColor(side, 0x808080FF, 2));
    // Four samples are in the inner corner squares shared by two sides. The fifth, (17, 17), is
    // outside the rectangle and shows that the outer corner is filled square.
    for (auto [x, y] : {std::pair{22, 22}, {97, 22}, {97, 57}, {22, 57}, {17, 17}})
        EXPECT_TRUE(SameColor(r->ReadPixel(x, y), side, 1)) << x << "," << y;
    EXPECT_TRUE(SameColor(r->ReadPixel(60, 40), kBlack));
}

TEST_F(Renderer2DTest, ThickCurveHasNoCracks) {
    std::vector<Vec2> wave;
    for (int k = 0; k < 60; ++k) wave.push_back({5.f + k * 1.8f, 40 + 25 * std::sin(k * 0.3f)});
    r->DrawPolyline(wave, 12, Color::White());
    // Every pixel within 4 px of the centre line (the half width is 6) is covered.
    int missed = 0;
    std::vector<uint8_t> px = r->ReadPixels();
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 120; ++x) {
            // Pixels are measured from their centres, hence the half.
            Vec2 c{x + 0.5f, y + 0.5f};
            float nearest = 1e9f;
            for (size_t i = 0; i + 1 < wave.size(); ++i) {
                Vec2 d = wave[i + 1] - wave[i];
                // Clamping keeps the nearest point on the segment itself and not on its endless
                // line.
                float t = std::clamp(Vec2::Dot(c - wave[i], d) / d.SqrLength(), 0.0f, 1.0f);
                nearest = std::min(nearest, Vec2::Distance(c, wave[i] + d * t));
            }
            // The image starts with the top row, so y is flipped. The 2 px between the tested 4
            // and the half width of 6 keep softened edge pixels out of the count.
            if (nearest < 4 && px[((79 - y) * 120 + x) * 4] != 255) ++missed;
        }
    EXPECT_EQ(missed, 0);
}

TEST_F(Renderer2DTest, RenderTextureIsATargetAndCanBeDrawn) {
    RenderTexture target(16, 8);
    EXPECT_TRUE(target.ReadPixels().empty());  // no renderer has drawn into it yet
    r->SetTarget(&target);
    EXPECT_EQ(r->OutputSize(), (Vec2{16, 8}));
    // Switching the target changes the current output size but not that of the main output.
    EXPECT_EQ(r->MainOutputSize(), (Vec2{120, 80}));
    r->FillRect({0, 0, 8, 8}, Color::Hex(0x00FF00));
    r->SetTarget(nullptr);
    std::vector<uint8_t> px = target.ReadPixels();
    ASSERT_EQ(px.size(), 16u * 8 * 4);
    EXPECT_EQ(px[1], 255);         // left half green
    EXPECT_EQ(px[15 * 4 + 3], 0);  // right half still transparent
    // The 16x8 texture is drawn at twice its size. Pixel 45 falls in its green left half and pixel
    // 65 in the transparent right half, where the black background must remain.
    r->DrawTexture(target, {40, 40, 32, 16});
    EXPECT_TRUE(SameColor(r->ReadPixel(45, 45), kGreen));
    EXPECT_TRUE(SameColor(r->ReadPixel(65, 45), kBlack));
}

TEST_F(Renderer2DTest, ARenderTextureOutlivingItsRendererReadsEmpty) {
    auto target = std::make_unique<RenderTexture>(4, 4);
    r->SetTarget(target.get());
    r->Clear(Color::White());
    // The renderer goes away while the texture is still its current target, so the later read has
    // no renderer to fetch pixels from and must give an empty list.
    r.reset();
    EXPECT_TRUE(target->ReadPixels().empty());
}

TEST_F(Renderer2DTest, TextRendersLatinAndCyrillic) {
    for (const char* text : {"Linehaul", "Грузовик"}) {
        r->Clear(Color::Black());
        TextStyle style;
        style.size = 24;
        Vec2 size = r->MeasureText(text, style);
        EXPECT_GT(size.x, 60) << text;
        EXPECT_GT(size.y, 20) << text;
        r->DrawText(text, {4, 70}, style);
        EXPECT_GT(CountLit({0, 0, 120, 80}), 150) << text;
        EXPECT_EQ(CountLit({0, 0, 120, 30}), 0) << text;  // the block hangs below its top anchor
    }
}

TEST_F(Renderer2DTest, TextAlignmentAndWrapping) {
    TextStyle style;
    style.size = 16;
    style.align = TextAlign::Right;
    style.vAlign = TextVAlign::Bottom;
    // Right and bottom alignment put the block's lower right corner at the anchor (120, 0), so the
    // text grows left and up into the output.
    r->DrawText("end", {120, 0}, style);
    EXPECT_GT(CountLit({80, 0, 40, 25}), 20);
    EXPECT_EQ(CountLit({0, 0, 60, 80}), 0);

    TextStyle wrapped = style;
    wrapped.maxWidth = 60;
    Vec2 one = r->MeasureText("one two three four", style);
    Vec2 many = r->MeasureText("one two three four", wrapped);
    EXPECT_LE(many.x, 60);
    EXPECT_GT(many.y, one.y * 1.5f);
    // An explicit newline adds a line even when no maximum width is set.
    EXPECT_GT(r->MeasureText("a\nb", style).y, r->MeasureText("a", style).y * 1.5f);
    EXPECT_EQ(r->MeasureText("", style), (Vec2{}));
}

// A single line is measured without being drawn, one size after another with the same font;
// the size must be the drawn block's, which a renderer that drew the text first reports from
// its image.
TEST(Renderer2DTextTest, ASingleLineMeasuresAsItsDrawnBlock) {
    struct Case {
        const char* text;
        float size;
        bool bold;
    };
    std::unique_ptr<Renderer2D> measuring = Renderer2D::CreateSoftware(64, 64);
    // Texts return at nearby sizes (88 then 87, 24 and later 25) on the same measuring renderer,
    // so a size wrongly kept from an earlier case would show.
    for (const Case& c : {Case{"Linehaul", 24, false}, Case{"Грузовик", 57, true}, Case{"Play  ▶", 88, true},
                          Case{"★ 12 ", 13, false}, Case{"  Quit", 43.4f, true}, Case{"Play  ▶", 87, true},
                          Case{"Linehaul", 25, false}}) {
        TextStyle style;
        style.size = c.size;
        style.bold = c.bold;
        // A fresh renderer for each case draws before it measures, so its answer comes from the
        // drawn block and not from an earlier case.
        std::unique_ptr<Renderer2D> drawing = Renderer2D::CreateSoftware(64, 64);
        drawing->DrawText(c.text, {0, 64}, style);
        const Vec2 measured = measuring->MeasureText(c.text, style);
        EXPECT_EQ(measured, drawing->MeasureText(c.text, style)) << c.text << " at " << c.size;
        EXPECT_GT(measured.x, 0) << c.text;
    }
}

TEST_F(Renderer2DTest, BadInputIsRefusedWithoutDrawing) {
    // Two points make no triangle, three widths do not fit two points, and the pop has no matching
    // push. None of them may leave a pixel.
    r->FillTriangles({{0, 0}, {50, 0}}, {Color::White()});
    r->DrawPolyline({{0, 0}, {50, 50}}, {1.f, 2.f, 3.f}, {Color::White()});
    r->PopClip();
    EXPECT_EQ(CountLit({0, 0, 120, 80}), 0);
    EXPECT_EQ(Renderer2D::CreateSoftware(0, 10), nullptr);
}

}  // namespace
