#pragma once
// Shared helpers of the render tests: a software renderer registered with a test engine.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <memory>

#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer2D.h"
#include "engine/testing/TestHarness.h"

namespace lh::test {

constexpr uint32_t kRed = 0xFF0000FF, kGreen = 0x00FF00FF, kBlue = 0x0000FFFF, kWhite = 0xFFFFFFFF,
                   kBlack = 0x000000FF, kYellow = 0xFFFF00FF;

// Channels within a tolerance (rounding in blending).
inline ::testing::AssertionResult SameColor(uint32_t actual, uint32_t expected, int tolerance = 3) {
    for (int shift = 0; shift < 32; shift += 8) {
        int a = (actual >> shift) & 255, e = (expected >> shift) & 255;
        if (std::abs(a - e) > tolerance)
            return ::testing::AssertionFailure()
                   << std::hex << "pixel 0x" << actual << " is not 0x" << expected;
    }
    return ::testing::AssertionSuccess();
}

// A 200x100 software output; a camera of size 5 there shows 10 pixels per world unit, so
// world (0, 0) is pixel (100, 50) and the view spans x -10..10, y -5..5.
class RenderTest : public ::testing::Test {
protected:
    RenderTest() : renderer(Renderer2D::CreateSoftware(200, 100)) {
        h.engine().SetService<Renderer2D>(renderer.get());
    }

    Camera* AddCamera(Color background = Color::Hex(0x0000FF), float size = 5) {
        GameObject* go = h.scene().CreateGameObject("Camera");
        auto* cam = go->AddComponent<Camera>();
        cam->orthographicSize = size;
        cam->backgroundColor = background;
        return cam;
    }
    uint32_t At(int x, int y) { return renderer->ReadPixel(x, y); }

    std::unique_ptr<Renderer2D> renderer;
    TestHarness h;
};

}  // namespace lh::test
