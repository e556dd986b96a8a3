/*
 * Runs whole frames of a scene and reads the output back to check how cameras, sprites, lines,
 * text, overlays and particles become pixels. Each test builds its objects, sets their fields and
 * then advances the harness, which makes the scene draw through the renderer service. With the
 * usual camera at the origin, a world point (x, y) lands on pixel (100 + 10x, 50 + 10y), and the
 * expected pixels follow from that. Fields are read anew each frame, so a change shows after the
 * next advance.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleBurst.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "tests/engine/render/RenderTestUtil.h"

using namespace lh;
using namespace lh::test;

namespace {

class SceneRenderTest : public RenderTest {
protected:
    // Returns the component so that a test can adjust it before the frame is drawn. The default
    // 2x2 size covers 20x20 px.
    SpriteRenderer* AddSprite(Vec3 position, Color color, Vec2 size = {2, 2},
                              SpriteShape shape = SpriteShape::Rectangle) {
        GameObject* go = h.scene().CreateGameObject("Sprite");
        go->transform().SetPosition(position);
        auto* s = go->AddComponent<SpriteRenderer>();
        s->color = color;
        s->size = size;
        s->shape = shape;
        return s;
    }
};

TEST_F(SceneRenderTest, SpriteAtWorldOriginLandsAtTheCentre) {
    AddCamera();
    AddSprite({0, 0}, Color::Hex(0xFF0000));
    AddSprite({5, 2}, Color::Hex(0x00FF00));
    h.Advance();
    EXPECT_TRUE(SameColor(At(100, 50), kRed));
    // The sprite covers x 90 to 110 and y 40 to 60, so (91, 41) is just inside its lower left
    // corner and (115, 50) is past its right edge.
    EXPECT_TRUE(SameColor(At(91, 41), kRed));
    EXPECT_TRUE(SameColor(At(115, 50), kBlue));
    EXPECT_TRUE(SameColor(At(150, 70), kGreen));
    EXPECT_TRUE(SameColor(At(2, 2), kBlue));
}

TEST_F(SceneRenderTest, CameraPositionShiftsTheView) {
    Camera* cam = AddCamera();
    // The camera stands over the sprite, so world (5, 2) moves from pixel (150, 70) to the centre.
    cam->transform().SetPosition({5, 2, -10});
    AddSprite({5, 2}, Color::Hex(0x00FF00));
    h.Advance();
    EXPECT_TRUE(SameColor(At(100, 50), kGreen));
}

struct OrderCase {
    const char* name;
    int orderA;
    float zA;
    int orderB;
    float zB;
    uint32_t top;  // A (created first) is red, B is green
};
// Names the case in test listings.
void PrintTo(const OrderCase& c, std::ostream* os) {
    *os << c.name;
}

// Joins the scene fixture with a parameter, so each case runs in a fresh scene of its own.
class DrawOrderTest : public SceneRenderTest, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(DrawOrderTest, OverlapShowsTheExpectedSprite) {
    const OrderCase& c = GetParam();
    AddCamera();
    AddSprite({0, 0, c.zA}, Color::Hex(0xFF0000))->sortingOrder = c.orderA;
    AddSprite({0.5f, 0, c.zB}, Color::Hex(0x00FF00))->sortingOrder = c.orderB;
    h.Advance();
    // Red covers x 90 to 110 and green 95 to 115; x 102 is in both, so its colour tells which
    // sprite was drawn last.
    EXPECT_TRUE(SameColor(At(102, 50), c.top)) << c.name;
}

// Tests are numbered by index because the case names contain spaces, which a test name may not
// have; the printer and the failure message still show the full name.
INSTANTIATE_TEST_SUITE_P(Cases, DrawOrderTest,
                         ::testing::Values(OrderCase{"creation order breaks a full tie", 0, 0, 0, 0, kGreen},
                                           OrderCase{"higher sorting order on top", 1, 0, 0, 0, kRed},
                                           OrderCase{"sorting order beats z", 0, -5, 1, 5, kGreen},
                                           OrderCase{"larger z is farther", 0, 0, 0, 1, kRed},
                                           OrderCase{"smaller z is nearer", 0, 0, 0, -1, kGreen}),
                         [](const auto& info) { return std::to_string(info.index); });

TEST_F(SceneRenderTest, HalfTransparentSpriteBlendsWithTheBackground) {
    AddCamera(Color::Hex(0x0000FF));
    AddSprite({0, 0}, Color::Hex(0xFF0000).WithAlpha(0.5f));
    h.Advance();
    // Half red over blue leaves about 0x80 of each, and the output stays opaque.
    EXPECT_TRUE(SameColor(At(100, 50), 0x800080FF, 2));
}

TEST_F(SceneRenderTest, DisabledSpritesAndCulledLayersAreNotDrawn) {
    Camera* cam = AddCamera();
    AddSprite({0, 0}, Color::Hex(0xFF0000))->SetEnabled(false);
    SpriteRenderer* culled = AddSprite({5, 0}, Color::Hex(0xFF0000));
    culled->gameObject().SetLayer(3);
    // Clears bit 3 and keeps the other layers visible, so the second sprite is dropped for its
    // layer alone.
    cam->cullingMask = ~(1u << 3);
    h.Advance();
    EXPECT_TRUE(SameColor(At(100, 50), kBlue));
    EXPECT_TRUE(SameColor(At(150, 50), kBlue));
}

TEST_F(SceneRenderTest, ShapesCoverTheirOutlineOnly) {
    AddCamera();
    AddSprite({-5, 0}, Color::Hex(0xFF0000), {6, 6}, SpriteShape::Circle);
    SpriteRenderer* star = AddSprite({5, 0}, Color::Hex(0x00FF00), {8, 8}, SpriteShape::Star);
    star->starInnerRatio = 0.4f;
    h.Advance();
    EXPECT_TRUE(SameColor(At(50, 50), kRed));
    // The circle's radius is 30 px, so 28 px to the right is inside. The same step both right and
    // up is about 40 px away, outside the circle but within its bounding box.
    EXPECT_TRUE(SameColor(At(50 + 28, 50), kRed));
    EXPECT_TRUE(SameColor(At(50 + 28, 50 + 28), kBlue));  // the bounding box corner
    EXPECT_TRUE(SameColor(At(150, 50), kGreen));
    EXPECT_TRUE(SameColor(At(150, 50 + 34), kGreen));  // the top point
    // The star's points reach 40 px and its notches about 16 px (0.4 of that), so 30 px straight
    // down falls in the gap.
    EXPECT_TRUE(SameColor(At(150, 50 - 30), kBlue));   // between the two lower points
}

TEST_F(SceneRenderTest, OutlineSurroundsTheFill) {
    AddCamera();
    SpriteRenderer* s = AddSprite({0, 0}, Color::Hex(0xFF0000), {4, 4});
    s->outlineColor = Color::Hex(0xFFFFFF);
    s->outlineWidth = 0.6f;
    h.Advance();
    EXPECT_TRUE(SameColor(At(100, 50), kRed));
    // The 4-unit square ends 20 px from its centre, right where the outline runs. The outline is 6
    // px wide, so 26 px out is background again.
    EXPECT_TRUE(SameColor(At(100 + 20, 50), kWhite));
    EXPECT_TRUE(SameColor(At(100 + 26, 50), kBlue));
}

TEST_F(SceneRenderTest, RotationAndScaleComeFromTheTransform) {
    AddCamera();
    SpriteRenderer* s = AddSprite({0, 0}, Color::Hex(0xFF0000), {1, 1});
    // Scaling gives an 80x10 px bar and the quarter turn stands it upright, so 35 px up is inside
    // and 35 px to the right is not.
    s->transform().SetLocalScale({8, 1, 1});
    s->transform().SetRotation(90);
    h.Advance();
    EXPECT_TRUE(SameColor(At(100, 50 + 35), kRed));
    EXPECT_TRUE(SameColor(At(100 + 35, 50), kBlue));
}

TEST_F(SceneRenderTest, TextureSpriteStretchesAndFlips) {
    AddCamera();
    // Left column red, right column green.
    Texture tex = Texture::FromPixels(2, 1, {255, 0, 0, 255, 0, 255, 0, 255});
    SpriteRenderer* s = AddSprite({0, 0}, Color::White(), {4, 4});
    s->texture = tex;
    h.Advance();
    // Each texel is stretched to 20 px. Samples 15 px from the middle keep clear of the seam,
    // where the two colours may mix, and the wider tolerance allows for filtering.
    EXPECT_TRUE(SameColor(At(100 - 15, 50), kRed, 8));
    EXPECT_TRUE(SameColor(At(100 + 15, 50), kGreen, 8));
    s->flipX = true;
    h.Advance();
    EXPECT_TRUE(SameColor(At(100 - 15, 50), kGreen, 8));
    EXPECT_TRUE(SameColor(At(100 + 15, 50), kRed, 8));
}

TEST_F(SceneRenderTest, LinePixelsFollowThePointsWithRoundCaps) {
    AddCamera(Color::Hex(0x000000));
    GameObject* go = h.scene().CreateGameObject("Line");
    auto* line = go->AddComponent<LineRenderer>();
    // In pixels the path runs (50, 50), (100, 50), (100, 80), with a half width of 3. The cap
    // therefore ends at x 47: 48 is lit and 45 is not.
    line->positions = {{-5, 0}, {0, 0}, {0, 3}};
    line->startWidth = line->endWidth = 0.6f;
    line->startColor = line->endColor = Color::Hex(0xFFFF00);
    h.Advance();
    for (int x : {52, 70, 98}) EXPECT_TRUE(SameColor(At(x, 50), kYellow)) << x;
    for (int y : {55, 70, 79}) EXPECT_TRUE(SameColor(At(100, y), kYellow)) << y;
    EXPECT_TRUE(SameColor(At(48, 50), kYellow));  // the cap reaches half a width past the end
    EXPECT_TRUE(SameColor(At(45, 50), kBlack));
    EXPECT_TRUE(SameColor(At(75, 56), kBlack));
    EXPECT_TRUE(SameColor(At(102, 52), kYellow));  // the round join fills the outer corner
}

TEST_F(SceneRenderTest, LineWidthAndColourRunFromStartToEnd) {
    AddCamera(Color::Hex(0x000000));
    GameObject* go = h.scene().CreateGameObject("Line");
    auto* line = go->AddComponent<LineRenderer>();
    line->positions = {{-8, 0}, {8, 0}};
    line->startWidth = 0.2f;
    line->endWidth = 1.6f;
    line->startColor = Color::Hex(0xFF0000);
    line->endColor = Color::Hex(0x0000FF);
    h.Advance();
    EXPECT_TRUE(SameColor(At(30, 55), kBlack));
    // The line runs from x 20 to 180, so pixel 170 is about 94% along: blue near 240, red near 15.
    // The width there is about 15 px, which covers y 55; at pixel 30 it is about 3 px and does
    // not.
    EXPECT_TRUE(SameColor(At(170, 55), 0x0F00F0FF, 20));
    EXPECT_TRUE(SameColor(At(30, 50), 0xF0000FFF, 20));
}

TEST_F(SceneRenderTest, LocalSpaceLineMovesWithItsObject) {
    AddCamera(Color::Hex(0x000000));
    GameObject* go = h.scene().CreateGameObject("Line");
    go->transform().SetPosition({0, 2, 0});
    auto* line = go->AddComponent<LineRenderer>();
    line->useWorldSpace = false;
    line->positions = {{-3, 0}, {3, 0}};
    line->startWidth = line->endWidth = 0.4f;
    h.Advance();
    // The points are at local y 0, and the object's y of 2 lifts them to pixel row 70.
    EXPECT_TRUE(SameColor(At(100, 70), kWhite));
    EXPECT_TRUE(SameColor(At(100, 50), kBlack));
    EXPECT_EQ(line->WorldPoints().front(), (Vec2{-3, 2}));
}

TEST_F(SceneRenderTest, WorldTextDrawsAroundItsPosition) {
    AddCamera(Color::Hex(0x000000));
    GameObject* go = h.scene().CreateGameObject("Text");
    auto* text = go->AddComponent<TextRenderer>();
    text->text = "Hi";
    text->size = 4;
    h.Advance();
    int lit = 0;
    // A 60x40 window centred on the text's position; the loop counts its pixels by their red
    // value.
    std::vector<uint8_t> px = renderer->ReadPixels({70, 30, 60, 40});
    for (size_t i = 0; i < px.size(); i += 4) lit += px[i] > 128;
    EXPECT_GT(lit, 100);
    EXPECT_TRUE(SameColor(At(5, 5), kBlack));
}

TEST_F(SceneRenderTest, CamerasDrawByDepthAndOverlaysLast) {
    Camera* back = AddCamera(Color::Hex(0x0000FF));
    Camera* front = AddCamera();
    back->depth = 0;
    front->depth = 1;
    // The front camera draws second into the same output, so clearing would wipe the back camera's
    // picture.
    front->clearBackground = false;
    // Each camera sees one layer: the front one layer 2 (green), the back one layer 0 (red).
    front->cullingMask = 1u << 2;
    back->cullingMask = 1u << 0;
    AddSprite({0, 0}, Color::Hex(0xFF0000), {4, 4});
    AddSprite({1, 0}, Color::Hex(0x00FF00), {2, 2})->gameObject().SetLayer(2);
    std::vector<int> calls;
    RenderSystem& rs = h.scene().System<RenderSystem>();
    // Overlays run in ascending order of this number, not in order of registration: 5 is added
    // first but called last. They draw in output pixels, unaffected by either camera.
    rs.AddOverlay(5, [&](Renderer2D& r) {
        calls.push_back(5);
        r.FillRect({0, 0, 10, 10}, Color::Hex(0xFFFFFF));
    });
    rs.AddOverlay(1, [&](Renderer2D&) { calls.push_back(1); });
    RenderSystem::OverlayId removed = rs.AddOverlay(3, [&](Renderer2D&) { calls.push_back(3); });
    rs.RemoveOverlay(removed);
    h.Advance();
    EXPECT_TRUE(SameColor(At(88, 50), kRed));
    EXPECT_TRUE(SameColor(At(110, 50), kGreen));
    EXPECT_TRUE(SameColor(At(5, 5), kWhite));
    EXPECT_TRUE(SameColor(At(15, 15), kBlue));
    // Each remaining overlay ran once in the frame, although two cameras drew.
    EXPECT_EQ(calls, (std::vector<int>{1, 5}));
}

TEST_F(SceneRenderTest, NothingIsDrawnWithoutARendererService) {
    // Only the engine's link is cut. The fixture still owns the renderer, so the green painted
    // next can be read back to prove that nothing touched it.
    h.engine().SetService<Renderer2D>(nullptr);
    renderer->Clear(Color::Hex(0x00FF00));
    AddCamera();
    AddSprite({0, 0}, Color::Hex(0xFF0000));
    int overlays = 0;
    h.scene().System<RenderSystem>().AddOverlay(0, [&](Renderer2D&) { ++overlays; });
    h.Advance();
    EXPECT_EQ(overlays, 0);
    EXPECT_TRUE(SameColor(At(100, 50), kGreen));
}

TEST_F(SceneRenderTest, TargetTextureGetsTheCameraPictureAndPostRenderSeesIt) {
    Camera* cam = AddCamera(Color::Hex(0x0000FF));
    // 20 px for 10 units is 2 px per unit, so the sprite covers 4x4 px around (20, 10).
    cam->targetTexture = std::make_shared<RenderTexture>(40, 20);
    AddSprite({0, 0}, Color::Hex(0xFF0000));
    uint32_t centre = 0;
    // The read happens while the camera's texture is still the target: pixel (20, 10) must be red
    // here, though the main output shows no sprite.
    cam->PostRender.Add([&](Camera&) { centre = renderer->ReadPixel(20, 10); });
    h.Advance();
    EXPECT_TRUE(SameColor(centre, kRed));
    // The main output had no camera of its own: it is cleared to black.
    EXPECT_TRUE(SameColor(At(100, 50), kBlack));
    Texture picture = cam->targetTexture->ToTexture();
    ASSERT_EQ(picture.Width(), 40);
    EXPECT_TRUE(SameColor(picture.PixelAt(20, 10), kRed));
    EXPECT_TRUE(SameColor(picture.PixelAt(1, 1), kBlue));
}

TEST_F(SceneRenderTest, BurstFadesAndDestroysItsObjectWhenDone) {
    AddCamera(Color::Hex(0x000000));
    GameObject* go = h.scene().CreateGameObject("Burst");
    auto* burst = go->AddComponent<ParticleBurst>();
    burst->count = 30;
    // With no speed the particles stay where they start, so the centre pixel shows the fade and
    // not their movement.
    burst->minSpeed = burst->maxSpeed = 0;
    burst->startSize = 2;
    burst->lifetime = 0.5f;
    burst->whenDone = ParticleBurst::WhenDone::DestroyObject;
    // The reference turns false once the object is destroyed. The raw pointers do not, so the
    // burst is not used after the last advance.
    Ref<GameObject> ref(go);
    h.Advance(2);
    EXPECT_TRUE(burst->IsPlaying());
    uint32_t early = At(100, 50);
    // The top byte is red; over a black background it tells how opaque the particles still are.
    EXPECT_GT(early >> 24, 0x80u);
    h.Advance(18);
    EXPECT_LT(At(100, 50) >> 24, early >> 24);
    h.Advance(20);
    EXPECT_FALSE(ref);
}

}  // namespace
