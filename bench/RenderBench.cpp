// One frame of a sandbox-like scene in the software renderer at the logical resolution,
// against the bare cost of clearing and presenting the same surface.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer2D.h"
#include "engine/render/SpriteRenderer.h"

namespace {

constexpr int kWidth = 1920, kHeight = 1080;

// 200 outlined shapes of four kinds and 50 wavy lines spread over the view.
void BuildScene(lh::Scene& scene) {
    auto* camera = scene.CreateGameObject("Camera")->AddComponent<lh::Camera>();
    camera->orthographicSize = 5.4f;
    const lh::SpriteShape shapes[] = {lh::SpriteShape::Rectangle, lh::SpriteShape::Circle,
                                      lh::SpriteShape::RoundedRectangle, lh::SpriteShape::Star};
    for (int i = 0; i < 200; ++i) {
        lh::GameObject* go = scene.CreateGameObject("Shape");
        go->transform().SetPositionAndRotation({-9 + (i % 20) * 0.95f, -5 + (i / 20) * 1.0f}, i * 7.0f);
        auto* s = go->AddComponent<lh::SpriteRenderer>();
        s->shape = shapes[i % 4];
        s->size = {0.8f, 0.8f};
        s->color = lh::Color::Hex(0x247BA0 + i * 0x010203);
        s->outlineColor = lh::Color::Hex(0x1E2A36);
        s->outlineWidth = 0.05f;
    }
    for (int i = 0; i < 50; ++i) {
        auto* line = scene.CreateGameObject("Line")->AddComponent<lh::LineRenderer>();
        for (int k = 0; k < 40; ++k)
            line->positions.push_back({-9 + k * 0.45f, -5 + i * 0.2f + ((k % 4) < 2 ? 0.1f : -0.1f)});
        line->startWidth = line->endWidth = 0.12f;
        line->startColor = line->endColor = lh::Color::Hex(0x1E2A36);
    }
}

void RenderFrame_ours(benchmark::State& state) {
    auto renderer = lh::Renderer2D::CreateSoftware(kWidth, kHeight);
    lh::Engine engine;
    engine.SetService<lh::Renderer2D>(renderer.get());
    engine.scenes().Register("Bench", BuildScene);
    engine.scenes().LoadNow("Bench");
    lh::RenderSystem& system = engine.scene().System<lh::RenderSystem>();
    for (auto _ : state) {
        system.Render();
        renderer->Present();
    }
    engine.SetService<lh::Renderer2D>(nullptr);
}
BENCHMARK(RenderFrame_ours)->Name("RenderFrame/ours")->Unit(benchmark::kMillisecond);

void RenderFrame_baseline(benchmark::State& state) {
    auto renderer = lh::Renderer2D::CreateSoftware(kWidth, kHeight);
    for (auto _ : state) {
        renderer->Clear(lh::Color::Hex(0x2B3A4A));
        renderer->Present();
    }
}
BENCHMARK(RenderFrame_baseline)->Name("RenderFrame/baseline")->Unit(benchmark::kMillisecond);

}  // namespace
