// The target square stands out on the level's sky and on the background of every world: its
// rim and its flag contrast with what lies behind them, and its fill tints the square. Each
// case renders the level scene twice, with and without the target, and compares the pixels.
// With LINEHAUL_SHOT_DIR set the pictures are kept there.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/platform/Screenshot.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer2D.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/game/scenes/GameLevelSceneFixture.h"

using namespace lh;
using namespace lh::test;

namespace {

struct Background {
    const char* name;
    Color color;
    // A world picture stretched over the view, below "assets/"; none: the plain colour.
    const char* picture;
};

// WCAG relative luminance and contrast ratio.
float Luminance(uint32_t rgba) {
    auto channel = [](uint32_t v) {
        const float c = static_cast<float>(v & 0xFF) / 255;
        return c <= 0.03928f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
    };
    return 0.2126f * channel(rgba >> 24) + 0.7152f * channel(rgba >> 16) + 0.0722f * channel(rgba >> 8);
}
float Contrast(uint32_t a, uint32_t b) {
    const float la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}
float Distance(uint32_t a, uint32_t b) {
    float sum = 0;
    for (int shift : {24, 16, 8}) {
        const float d = static_cast<float>((a >> shift) & 0xFF) - static_cast<float>((b >> shift) & 0xFF);
        sum += d * d;
    }
    return std::sqrt(sum);
}

class TargetLookTest : public GameLevelSceneFixture, public testing::WithParamInterface<Background> {
protected:
    // The frame as pixels, with the target shown or hidden.
    std::vector<uint32_t> Render(Renderer2D& renderer, bool withTarget, const std::string& shot) {
        target->SetActive(withTarget);
        harness.engine().SetService<Renderer2D>(&renderer);
        harness.Advance();
        renderer.Present();
        if (!shot.empty()) SaveScreenshot(renderer, shot);
        const std::vector<uint8_t> bytes = renderer.ReadPixels();
        std::vector<uint32_t> pixels(bytes.size() / 4);
        for (size_t i = 0; i < pixels.size(); ++i)
            pixels[i] = uint32_t{bytes[4 * i]} << 24 | uint32_t{bytes[4 * i + 1]} << 16 |
                        uint32_t{bytes[4 * i + 2]} << 8 | bytes[4 * i + 3];
        harness.engine().SetService<Renderer2D>(nullptr);
        return pixels;
    }
    // The pixel of a world point.
    size_t At(Vec2 world) {
        const Vec2 s = Camera::Main(scene())->WorldToScreen({world, 0});
        const int x = std::clamp(static_cast<int>(s.x), 0, 1919),
                  y = std::clamp(1079 - static_cast<int>(s.y), 0, 1079);
        return static_cast<size_t>(y) * 1920 + x;
    }
    GameObject* target = nullptr;
};

TEST_P(TargetLookTest, RimFillAndFlagStandOutFromTheBackground) {
    const Background& b = GetParam();
    Load();
    target = &scene().FindObjectOfType<TargetPosition>()->gameObject();
    const Vec2 c = TargetAt().xy();
    Camera* camera = Camera::Main(scene());
    camera->backgroundColor = b.color;
    if (*b.picture) {
        std::ifstream file(std::filesystem::path(LINEHAUL_ASSETS_DIR) / b.picture, std::ios::binary);
        const std::vector<uint8_t> png{std::istreambuf_iterator<char>(file), {}};
        GameObject* back = scene().CreateGameObject("WorldBackground");
        back->transform().SetPosition({camera->transform().Position().xy(), 0});
        auto* sprite = back->AddComponent<SpriteRenderer>();
        sprite->texture = Texture::FromPng(png);
        ASSERT_FALSE(sprite->texture.Empty());
        sprite->size = {GameLevelScene::CameraSize * 2 * 16 / 9, GameLevelScene::CameraSize * 2};
        sprite->sortingOrder = -100;
    }
    // The truck and the cargo stay away from the target; nothing else moves in front of it.
    Seconds(0.5f);
    std::unique_ptr<Renderer2D> renderer = Renderer2D::CreateSoftware(1920, 1080);
    ASSERT_NE(renderer, nullptr);
    const char* dir = std::getenv("LINEHAUL_SHOT_DIR");
    const std::string shot = dir ? std::string(dir) + "/target-" + b.name + ".png" : "";
    const std::vector<uint32_t> with = Render(*renderer, true, shot);
    const std::vector<uint32_t> without = Render(*renderer, false, "");

    auto bestContrast = [&](Vec2 from, Vec2 to) {
        float best = 1;
        for (int i = 0; i <= 60; ++i) {
            const size_t p = At(from + (to - from) * (i / 60.0f));
            best = std::max(best, Contrast(with[p], without[p]));
        }
        return best;
    };
    // Across the rim on each side of the square (half side 0.7, the rim just outside it).
    EXPECT_GE(bestContrast(c + Vec2{-0.95f, 0}, c + Vec2{-0.5f, 0}), 3.0f) << "left rim";
    EXPECT_GE(bestContrast(c + Vec2{0.5f, 0.3f}, c + Vec2{0.95f, 0.3f}), 3.0f) << "right rim";
    EXPECT_GE(bestContrast(c + Vec2{0, 0.5f}, c + Vec2{0, 0.95f}), 3.0f) << "top rim";
    // The flag's cloth, pole to tip.
    EXPECT_GE(bestContrast(c + Vec2{0.98f, 1.05f}, c + Vec2{1.45f, 1.05f}), 3.0f) << "flag";
    // The fill tints the whole inside of the square.
    float tint = 0;
    for (int i = 0; i < 9; ++i) {
        const size_t p = At(c + Vec2{-0.4f + 0.1f * i, -0.3f + 0.05f * i});
        tint += Distance(with[p], without[p]) / 9;
    }
    EXPECT_GE(tint, 40.0f) << "fill";
}

INSTANTIATE_TEST_SUITE_P(
    Worlds, TargetLookTest,
    testing::Values(Background{"LevelSky", Color::Hex(0xCDEBF7), ""},
                    Background{"SimpleColour", Color::Hex(0x6CC58F), ""},
                    Background{"UnderwaterColour", Color::Hex(0x2F7FB8), ""},
                    Background{"SpaceColour", Color::Hex(0x2B2D5C), ""},
                    Background{"SimplePicture", Color::Black(), "pictures/worlds/simple.png"},
                    Background{"UnderwaterPicture", Color::Black(), "pictures/worlds/underwater.png"},
                    Background{"SpacePicture", Color::Black(), "pictures/worlds/space.png"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
