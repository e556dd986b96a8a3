// One physics step of 200 thin planks stacked on the ground: through the engine (transform
// sync, contact dispatch, the frame's component passes) against the same Box2D world alone,
// both in the same runs.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include "bench/TurnAbout.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace {

constexpr int kStacks = 20;
constexpr int kPerStack = 10;
constexpr float kPlankW = 1.0f, kPlankH = 0.2f;
constexpr float kStep = 0.02f;
// Steps run before timing so the stacks have settled into resting contact.
constexpr int kSettleSteps = 60;

lh::Vec2 PlankPosition(int stack, int level) {
    return {static_cast<float>(stack) * 2.0f - kStacks, kPlankH / 2 + static_cast<float>(level) * kPlankH};
}

void BuildEngineScene(lh::Engine& e, bool allowSleep) {
    lh::Scene& scene = e.scene();
    lh::GameObject* ground = scene.CreateGameObject("Ground");
    ground->transform().SetPosition({0, -0.5f, 0});
    ground->AddComponent<lh::BoxCollider2D>(lh::BoxCollider2DDef{{}, {100, 1}});
    lh::Rigidbody2DDef def;
    def.allowSleep = allowSleep;
    for (int s = 0; s < kStacks; ++s)
        for (int l = 0; l < kPerStack; ++l) {
            lh::GameObject* go = scene.CreateGameObject("Plank");
            go->transform().SetPosition({PlankPosition(s, l), 0});
            go->AddComponent<lh::Rigidbody2D>(def);
            go->AddComponent<lh::BoxCollider2D>(lh::BoxCollider2DDef{{}, {kPlankW, kPlankH}});
        }
}

void BuildBox2DWorld(b2World& world, bool allowSleep) {
    b2BodyDef groundDef;
    groundDef.position.Set(0, -0.5f);
    b2PolygonShape groundShape;
    groundShape.SetAsBox(50, 0.5f);
    world.CreateBody(&groundDef)->CreateFixture(&groundShape, 0);
    b2PolygonShape plank;
    plank.SetAsBox(kPlankW / 2, kPlankH / 2);
    b2FixtureDef fd;
    fd.shape = &plank;
    fd.density = 1.0f / (kPlankW * kPlankH);  // mass 1, as the engine's explicit default
    fd.friction = 0.4f;
    for (int s = 0; s < kStacks; ++s)
        for (int l = 0; l < kPerStack; ++l) {
            b2BodyDef bd;
            bd.type = b2_dynamicBody;
            bd.allowSleep = allowSleep;
            bd.angularDamping = 0.05f;
            lh::Vec2 p = PlankPosition(s, l);
            bd.position.Set(p.x, p.y);
            world.CreateBody(&bd)->CreateFixture(&fd);
        }
}

// Both worlds step in every iteration, a batch of steps each, turn about: a step of the sleeping
// stacks takes a few microseconds, and the two sides ran minutes apart before.
void Steps(benchmark::State& state, bool ours, bool allowSleep) {
    constexpr int kStepsPerTurn = 16;
    lh::Engine e;
    BuildEngineScene(e, allowSleep);
    b2World world(b2Vec2(0, -9.81f));
    BuildBox2DWorld(world, allowSleep);
    auto engineStep = [&e] { e.Frame(kStep); };
    auto box2dStep = [&world] {
        world.Step(kStep, lh::PhysicsWorld::kVelocityIterations, lh::PhysicsWorld::kPositionIterations);
    };
    for (int i = 0; i < kSettleSteps; ++i) {
        engineStep();
        box2dStep();
    }
    lh::bench::TurnAbout(state, ours, engineStep, box2dStep, kStepsPerTurn);
}

// Awake stacks: every plank is solved every step. Sleeping stacks: what a settled level costs.
[[maybe_unused]] const bool registered =
    (lh::bench::RegisterPair(
         "PhysicsStep200", [](benchmark::State& state, bool ours) { Steps(state, ours, false); },
         benchmark::kMicrosecond),
     lh::bench::RegisterPair(
         "PhysicsStep200Asleep", [](benchmark::State& state, bool ours) { Steps(state, ours, true); },
         benchmark::kMicrosecond),
     true);

}  // namespace
