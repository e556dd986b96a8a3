/*
 * Checks that textures survive encoding to PNG and back, that pixels are addressed by column and
 * row, and that bad input gives an empty result and logged errors instead of a crash.
 */
#include <gtest/gtest.h>

#include "engine/core/LogCapture.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture.h"
#include "tests/engine/render/RenderTestUtil.h"

using namespace lh;
using namespace lh::test;

namespace {

TEST(TextureTest, PngRoundTripOfARenderedTargetKeepsSizeAndPixels) {
    auto r = Renderer2D::CreateSoftware(64, 64);
    RenderTexture target(37, 21);
    r->SetTarget(&target);
    r->Clear(Color::Hex(0x203040));
    r->FillCircle({18, 10}, 8, Color::Hex(0xFFAA00).WithAlpha(0.6f));
    r->DrawPolyline({{0, 0}, {36, 20}}, 3, Color::Hex(0x00FF88));
    std::vector<uint8_t> pixels = target.ReadPixels();
    std::vector<uint8_t> png = EncodePng(pixels, 37, 21);
    // Eight bytes is the length of the PNG signature, whose second byte is 'P'.
    ASSERT_GT(png.size(), 8u);
    EXPECT_EQ(png[1], 'P');
    Texture back = DecodePng(png);
    EXPECT_EQ(back.Width(), 37);
    EXPECT_EQ(back.Height(), 21);
    EXPECT_EQ(back.Pixels(), pixels);
    EXPECT_EQ(Texture::FromPng(back.ToPng()).Pixels(), pixels);
}

TEST(TextureTest, PixelsAreAddressedFromTheTopLeft) {
    Texture t = Texture::FromPixels(2, 2, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16});
    EXPECT_EQ(t.PixelAt(0, 0), 0x01020304u);
    // Pixel (1, 1) starts at byte (1 * 2 + 1) * 4 = 12, so it packs 13, 14, 15, 16 with red in the
    // top byte.
    EXPECT_EQ(t.PixelAt(1, 1), 0x0D0E0F10u);
    // Column 2 is outside the picture and reads as 0, not as the first pixel of the next row.
    EXPECT_EQ(t.PixelAt(2, 0), 0u);
}

TEST(TextureTest, BadDataGivesAnEmptyTextureAndALoggedError) {
    LogCapture log;
    EXPECT_TRUE(Texture::FromPixels(2, 2, {1, 2, 3}).Empty());
    EXPECT_TRUE(DecodePng({1, 2, 3, 4}).Empty());
    EXPECT_TRUE(DecodePng({}).Empty());
    EXPECT_TRUE(EncodePng({1, 2, 3}, 5, 5).empty());
    EXPECT_TRUE(Texture().ToPng().empty());
    EXPECT_GE(log.Count(LogLevel::Error), 4);
}

}  // namespace
