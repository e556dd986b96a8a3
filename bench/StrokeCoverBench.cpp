// The convex pieces of one long stroke: a finger drawn across the whole screen (18 units at 10
// units a second, one sample per 60 Hz frame, jittered by about 0.003), smoothed and covered
// as a finished stroke's collider is. Not a pair: it shows what a long stroke costs at its end.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <random>
#include <vector>

#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/PolygonDecomposition.h"
#include "game/drawing/LineOutline.h"
#include "game/drawing/SmoothingLine.h"

namespace {

void StrokeCoverAcrossTheScreen(benchmark::State& state) {
    std::mt19937 rng(5);
    std::uniform_real_distribution<float> jitter(-0.003f, 0.003f);
    std::vector<lh::Vec2> samples;
    for (int k = 0; k <= 108; ++k)
        samples.push_back(lh::Vec2(-9 + k / 6.0f, -2 + 0.5f * k / 108) + lh::Vec2(jitter(rng), jitter(rng)));
    const std::vector<std::vector<lh::Vec2>> chain =
        lh::LineOutline::Chain(lh::SmoothingLine::Smothing(samples), 0.2f);
    size_t pieces = 0;
    for (auto _ : state) {
        const auto cover =
            lh::MergeConvexChain(chain, b2_maxPolygonVertices, lh::PolygonCollider2D::Tolerance);
        pieces = cover.size();
        benchmark::DoNotOptimize(cover.data());
    }
    state.counters["chain"] = static_cast<double>(chain.size());
    state.counters["pieces"] = static_cast<double>(pieces);
}
BENCHMARK(StrokeCoverAcrossTheScreen)->Unit(benchmark::kMicrosecond);

}  // namespace
