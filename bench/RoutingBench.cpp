// The path finder's cost: one finger sample blocked by a 2-unit wall (route search, pressing
// against the border, adding the points) against the physics queries that same sample made,
// replayed alone; and redrawing a 300-point stroke (corner rounding and the line's vertices).
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/LineRenderer.h"
#include "game/base/EventManager.h"
#include "game/drawing/SmoothingLine.h"
#include "game/routing/NuzzleBorder.h"
#include "game/routing/Pathfinder2D.h"
#include "game/routing/PathfinderController.h"
#include "game/routing/SimplePath.h"

namespace {

const lh::Vec2 kFrom{0, 0}, kFinger{2, 0};

// A 0.2 x 2 wall between the stroke's last point and the finger, and the path finder.
struct BlockedDrag {
    lh::Engine engine;
    lh::PathfinderController* finder = nullptr;
    lh::PhysicsWorld* world = nullptr;

    BlockedDrag() {
        lh::EventManager::Clear();
        lh::Scene& scene = engine.scene();
        lh::GameObject* wall = scene.CreateGameObject("Wall");
        wall->transform().SetPosition({1, 0, 0});
        lh::BoxCollider2DDef def;
        def.size = {0.2f, 2};
        wall->AddComponent<lh::BoxCollider2D>(def);
        finder = scene.CreateGameObject("Drawing")->AddComponent<lh::PathfinderController>();
        world = &scene.System<lh::PhysicsWorld>();
    }
    // The stroke as it was before the sample.
    void Reset() {
        finder->linePoints.assign(1, kFrom);
        finder->lastPoint = kFrom;
    }
};

void RoutedSampleOurs(benchmark::State& state) {
    BlockedDrag d;
    for (auto _ : state) {
        d.Reset();
        d.finder->OnNextPoint(kFinger);
        benchmark::DoNotOptimize(d.finder->linePoints.data());
    }
    state.counters["points"] = static_cast<double>(d.finder->linePoints.size());
}

void RoutedSampleBaseline(benchmark::State& state) {
    BlockedDrag d;
    const lh::PhysicsWorld& world = *d.world;
    // The cells the search asked about, recorded once.
    std::vector<lh::Vec2> cells;
    std::vector<lh::Vec2> route;
    const auto record = [&](lh::Vec2 p, float diameter) {
        cells.push_back(p);
        return lh::SimplePath::IsWalkablePosition(world, p, diameter);
    };
    lh::Pathfinder2D::FindPath(kFrom, kFinger, 0.2f, record, route);
    for (auto _ : state) {
        // The straight test that failed, every cell test, and the border rays of the kept points.
        benchmark::DoNotOptimize(lh::SimplePath::IsSimple(world, kFrom, kFinger, 0.2f));
        for (lh::Vec2 p : cells) benchmark::DoNotOptimize(lh::SimplePath::IsWalkablePosition(world, p, 0.2f));
        benchmark::DoNotOptimize(lh::NuzzleBorder::Nuzzle(world, route, 0.35f, 4));
    }
    state.counters["cells"] = static_cast<double>(cells.size());
}

void StrokeRedraw300(benchmark::State& state) {
    // A wavy stroke whose every third point turns by 45 degrees (one inserted point each).
    std::vector<lh::Vec2> points;
    lh::Vec2 p, dir{1, 0};
    for (int i = 0; i < 300; ++i) {
        points.push_back(p);
        if (i % 3 == 2) dir = dir.Rotated(i % 2 ? 45.f : -45.f);
        p = p + dir * 0.15f;
    }
    lh::Engine engine;
    auto* line = engine.scene().CreateGameObject("Line")->AddComponent<lh::LineRenderer>();
    for (auto _ : state) {
        const std::vector<lh::Vec2> smoothed = lh::SmoothingLine::Smothing(points);
        line->positions.clear();
        line->positions.reserve(smoothed.size());
        for (lh::Vec2 q : smoothed) line->positions.push_back({q.x, q.y, 0});
        benchmark::DoNotOptimize(line->positions.data());
    }
    state.counters["vertices"] = static_cast<double>(line->positions.size());
}

}  // namespace

BENCHMARK(RoutedSampleOurs)->Name("RoutedSample/ours");
BENCHMARK(RoutedSampleBaseline)->Name("RoutedSample/baseline");
BENCHMARK(StrokeRedraw300);
