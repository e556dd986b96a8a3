// One physics step of a pile of 200 drawn lines after ten seconds of falling into a bin (a
// pile that size keeps shifting, so its bodies stay awake), each line with the convex pieces
// the game covers its outline with, against the same lines as one rectangle from end to end
// (the fewest shapes a line can have, exact only for a straight one); both with the two round
// end caps, in Box2D alone.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <cmath>
#include <random>
#include <vector>

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/PolygonDecomposition.h"
#include "game/drawing/LineOutline.h"
#include "game/drawing/SmoothingLine.h"

namespace {

constexpr int kLines = 200;
constexpr float kWidth = 0.2f;
constexpr float kStep = 1.0f / 60.0f;
constexpr int kSettleSteps = 600;

// The points a finger's stroke keeps: 3 to 5 along a slightly bent path of 1 to 2.5 units.
std::vector<std::vector<lh::Vec2>> Strokes() {
    std::mt19937 rng(11);
    std::uniform_real_distribution<float> unit(0, 1);
    std::vector<std::vector<lh::Vec2>> out;
    for (int i = 0; i < kLines; ++i) {
        const int points = 3 + i % 3;
        const float length = 1 + 1.5f * unit(rng), bend = 0.3f * (unit(rng) - 0.5f);
        std::vector<lh::Vec2> stroke;
        lh::Vec2 p{-length / 2, 0}, dir{1, 0};
        for (int k = 0; k < points; ++k) {
            stroke.push_back(p + lh::Vec2(0, 0.01f * (unit(rng) - 0.5f)));
            dir = dir.Rotated(bend * 57.3f);
            p = p + dir * (length / (points - 1));
        }
        out.push_back(lh::SmoothingLine::Smothing(stroke));
    }
    return out;
}

void AddCaps(b2Body* body, const std::vector<lh::Vec2>& line) {
    for (lh::Vec2 end : {line.front(), line.back()}) {
        b2CircleShape cap;
        cap.m_radius = kWidth / 2;
        cap.m_p.Set(end.x, end.y);
        body->CreateFixture(&cap, 1);
    }
}

// A walled floor and the lines dropped onto it in rows, settled.
template <class AddShapes>
void Pile(benchmark::State& state, AddShapes addShapes) {
    b2World world(b2Vec2(0, -9.81f));
    b2BodyDef groundDef;
    b2Body* ground = world.CreateBody(&groundDef);
    b2PolygonShape box;
    box.SetAsBox(6, 0.5f, b2Vec2(0, -0.5f), 0);
    ground->CreateFixture(&box, 0);
    for (float x : {-6.5f, 6.5f}) {
        box.SetAsBox(0.5f, 20, b2Vec2(x, 20), 0);
        ground->CreateFixture(&box, 0);
    }
    const std::vector<std::vector<lh::Vec2>> strokes = Strokes();
    for (int i = 0; i < kLines; ++i) {
        b2BodyDef bd;
        bd.type = b2_dynamicBody;
        bd.position.Set(-4.0f + 2.7f * static_cast<float>(i % 4), 0.5f + 0.5f * static_cast<float>(i / 4));
        bd.angle = 0.3f * static_cast<float>(i % 7 - 3);
        b2Body* body = world.CreateBody(&bd);
        addShapes(body, strokes[size_t(i)]);
        AddCaps(body, strokes[size_t(i)]);
    }
    for (int i = 0; i < kSettleSteps; ++i)
        world.Step(kStep, lh::PhysicsWorld::kVelocityIterations, lh::PhysicsWorld::kPositionIterations);
    for (auto _ : state)
        world.Step(kStep, lh::PhysicsWorld::kVelocityIterations, lh::PhysicsWorld::kPositionIterations);
    int fixtures = 0, awake = 0;
    for (b2Body* b = world.GetBodyList(); b; b = b->GetNext()) {
        if (b->GetType() != b2_dynamicBody) continue;
        awake += b->IsAwake();
        for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) ++fixtures;
    }
    state.counters["fixtures_per_line"] = static_cast<double>(fixtures) / kLines;
    state.counters["awake"] = awake;
    state.counters["contacts"] = world.GetContactCount();
}

void LinePileOurs(benchmark::State& state) {
    Pile(state, [](b2Body* body, const std::vector<lh::Vec2>& line) {
        for (const std::vector<lh::Vec2>& piece :
             lh::MergeConvexChain(lh::LineOutline::Chain(line, kWidth), b2_maxPolygonVertices,
                                  lh::PolygonCollider2D::Tolerance)) {
            std::vector<b2Vec2> v;
            for (lh::Vec2 p : piece) v.emplace_back(p.x, p.y);
            b2PolygonShape shape;
            shape.Set(v.data(), static_cast<int>(v.size()));
            body->CreateFixture(&shape, 1);
        }
    });
}

void LinePileBaseline(benchmark::State& state) {
    Pile(state, [](b2Body* body, const std::vector<lh::Vec2>& line) {
        const lh::Vec2 a = line.front(), b = line.back(), mid = (a + b) * 0.5f, d = b - a;
        b2PolygonShape shape;
        shape.SetAsBox(d.Length() / 2, kWidth / 2, b2Vec2(mid.x, mid.y), std::atan2(d.y, d.x));
        body->CreateFixture(&shape, 1);
    });
}

}  // namespace

BENCHMARK(LinePileOurs)->Name("LinePile200/ours")->Unit(benchmark::kMicrosecond);
BENCHMARK(LinePileBaseline)->Name("LinePile200/baseline")->Unit(benchmark::kMicrosecond);
