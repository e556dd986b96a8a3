// One frame of a sandbox-like scene in the software renderer at the logical resolution,
// through the engine (render system, sprites, lines, Renderer2D). The baseline draws the same
// triangles straight through SDL: the scene's shapes tessellated once up front, then every
// frame one clear, one SDL_RenderGeometry of all of them and a present on the same kind of
// software surface.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer2D.h"
#include "engine/render/SpriteRenderer.h"
#include "bench/TurnAbout.h"
#include "engine/render/Tessellation.h"

namespace {

constexpr int kWidth = 1920, kHeight = 1080;
// The camera's scale: 1080 pixels over an orthographic height of 2 * 5.4 units.
constexpr float kPixelsPerUnit = 100;
// The renderer's own limit for closing nearly straight joins with one triangle.
constexpr float kMaxJoinGap = 0.3f;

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

lh::Vec2 ToPixels(lh::Vec2 world) {
    return world * kPixelsPerUnit + lh::Vec2{kWidth / 2.0f, kHeight / 2.0f};
}

// The triangles the scene's sprites and lines are made of, in SDL's pixels (y down), in drawing order.
std::vector<SDL_Vertex> SceneTriangles() {
    lh::Engine engine;
    engine.scenes().Register("Bench", BuildScene);
    engine.scenes().LoadNow("Bench");
    lh::TriangleList tris;
    for (lh::SpriteRenderer* s : engine.scene().FindObjectsOfType<lh::SpriteRenderer>()) {
        std::vector<lh::Vec2> px;
        for (lh::Vec2 p : s->LocalOutline()) px.push_back(ToPixels(s->transform().TransformPoint(p)));
        lh::Tessellation::FillPolygon(px, s->color, tris);
        lh::Tessellation::Stroke(px, {s->outlineWidth * kPixelsPerUnit}, {s->outlineColor}, true, tris,
                                 kMaxJoinGap);
    }
    for (lh::LineRenderer* line : engine.scene().FindObjectsOfType<lh::LineRenderer>()) {
        std::vector<lh::Vec2> px;
        for (const lh::Vec3& p : line->positions) px.push_back(ToPixels(p.xy()));
        lh::Tessellation::Stroke(px, {line->startWidth * kPixelsPerUnit}, {line->startColor}, false, tris,
                                 kMaxJoinGap);
    }
    std::vector<SDL_Vertex> out;
    for (size_t i = 0; i < tris.vertices.size(); ++i) {
        const lh::Color c = tris.colors[i];
        auto byte = [](float v) { return static_cast<Uint8>(v * 255 + 0.5f); };
        out.push_back({{tris.vertices[i].x, kHeight - tris.vertices[i].y},
                       {byte(c.r), byte(c.g), byte(c.b), byte(c.a)},
                       {0, 0}});
    }
    return out;
}

// The engine's frame of the scene on a software renderer of its own.
class EngineFrame {
public:
    EngineFrame() : _renderer(lh::Renderer2D::CreateSoftware(kWidth, kHeight)) {
        _engine.SetService<lh::Renderer2D>(_renderer.get());
        _engine.scenes().Register("Bench", BuildScene);
        _engine.scenes().LoadNow("Bench");
    }
    ~EngineFrame() { _engine.SetService<lh::Renderer2D>(nullptr); }

    void Draw() {
        _engine.scene().System<lh::RenderSystem>().Render();
        _renderer->Present();
    }

private:
    std::unique_ptr<lh::Renderer2D> _renderer;
    lh::Engine _engine;
};

// The same triangles straight through SDL's software renderer.
class SdlFrame {
public:
    SdlFrame() : _triangles(SceneTriangles()) {
        _surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32);
        _renderer = _surface ? SDL_CreateSoftwareRenderer(_surface) : nullptr;
    }
    ~SdlFrame() {
        if (_renderer) SDL_DestroyRenderer(_renderer);
        if (_surface) SDL_FreeSurface(_surface);
    }
    bool Ready() const { return _renderer != nullptr; }
    size_t Triangles() const { return _triangles.size() / 3; }

    void Draw() {
        SDL_SetRenderDrawColor(_renderer, 0x2B, 0x3A, 0x4A, 255);
        SDL_RenderClear(_renderer);
        // Every colour of the scene is opaque: drawn without blending, as the engine does.
        SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
        SDL_RenderGeometry(_renderer, nullptr, _triangles.data(), static_cast<int>(_triangles.size()),
                           nullptr, 0);
        SDL_RenderPresent(_renderer);
    }

private:
    std::vector<SDL_Vertex> _triangles;
    SDL_Surface* _surface = nullptr;
    SDL_Renderer* _renderer = nullptr;
};

// One frame of each side in every iteration, turn about: the frames are bound by memory, which
// this machine shares with others.
void RenderFrame(benchmark::State& state, bool ours) {
    EngineFrame engine;
    SdlFrame sdl;
    if (!sdl.Ready()) {
        state.SkipWithError(SDL_GetError());
        return;
    }
    lh::bench::TurnAbout(
        state, ours, [&engine] { engine.Draw(); }, [&sdl] { sdl.Draw(); });
    state.counters["triangles"] = static_cast<double>(sdl.Triangles());
}

[[maybe_unused]] const bool registered =
    (lh::bench::RegisterPair("RenderFrame", RenderFrame, benchmark::kMillisecond), true);

}  // namespace
