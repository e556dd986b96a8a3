// Level 10 played from its recorded solution, headless at 60 frames per second, through the
// whole game (scene, drawing, vehicle, level logic), in simulated seconds per wall second (goal:
// 500 or more); against the same bodies, joints and shapes stepped as a bare Box2D world for
// the same time.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/WheelJoint2D.h"
#include "game/scenes/LevelRun.h"

namespace {

constexpr int kLevel = 10;
constexpr float kStep = 0.02f;

// The repository, found from this source file's place in it.
std::filesystem::path Root() {
    return std::filesystem::path(__FILE__).parent_path().parent_path();
}

lh::LevelRunOptions Level10() {
    lh::LevelRunOptions o;
    o.assetsRoot = Root() / "assets";
    o.level = kLevel;
    o.seconds = 30;
    std::ifstream in(Root() / "tests/solutions/level10.json");
    std::ostringstream text;
    text << in.rdbuf();
    std::string error;
    lh::LevelRun::ParseInput(text.str(), o.steps, error);
    return o;
}

b2Vec2 B2(lh::Vec2 v) {
    return {v.x, v.y};
}

// The scene's bodies, copied out of the running level: every collider's shape in world space
// on a body of the same type, mass, pose and velocity, and every wheel joint with its motor.
struct Snapshot {
    struct Fixture {
        std::vector<lh::Vec2> points;  // world polygon, or the centre of a circle
        float radius = 0;              // above 0 for a circle
        float friction = 0.4f, bounciness = 0;
        bool sensor = false;
    };
    struct Body {
        const lh::Rigidbody2D* source = nullptr;  // null: a collider's own static body
        b2BodyType type = b2_staticBody;
        lh::Vec2 position, velocity;
        float angle = 0, gravityScale = 1, mass = 0;
        std::vector<Fixture> fixtures;
    };
    struct Joint {
        int a = 0, b = 0;
        lh::Vec2 axis;
        bool motor = false;
        float speed = 0, maxTorque = 0, frequency = 0, damping = 0;
    };
    std::vector<Body> bodies;
    std::vector<Joint> joints;

    explicit Snapshot(lh::Scene& scene) {
        for (lh::Collider2D* c : scene.FindObjectsOfType<lh::Collider2D>())
            if (c->IsActiveAndEnabled()) AddShape(*c);
        for (lh::WheelJoint2D* j : scene.FindObjectsOfType<lh::WheelJoint2D>()) {
            const lh::Rigidbody2D* chassis = j->GetComponent<lh::Rigidbody2D>();
            if (!chassis || !j->ConnectedBody()) continue;
            joints.push_back({BodyOf(chassis), BodyOf(j->ConnectedBody()),
                              j->transform().TransformDirection(j->Axis()), j->UseMotor(),
                              lh::DegToRad(j->MotorSpeed()), j->MaxMotorTorque(), j->Suspension().frequency,
                              j->Suspension().dampingRatio});
        }
    }

    int BodyOf(const lh::Rigidbody2D* rb) {
        for (size_t i = 0; i < bodies.size(); ++i)
            if (rb && bodies[i].source == rb) return static_cast<int>(i);
        Body b;
        b.source = rb;
        if (rb) {
            b.type = rb->BodyType() == lh::RigidbodyType2D::Dynamic     ? b2_dynamicBody
                     : rb->BodyType() == lh::RigidbodyType2D::Kinematic ? b2_kinematicBody
                                                                        : b2_staticBody;
            b.position = rb->Position();
            b.velocity = rb->Velocity();
            b.angle = lh::DegToRad(rb->Rotation());
            b.gravityScale = rb->GravityScale();
            b.mass = rb->Mass();
        }
        bodies.push_back(b);
        return static_cast<int>(bodies.size()) - 1;
    }

    void AddShape(const lh::Collider2D& c) {
        Body& body = bodies[BodyOf(c.attachedRigidbody())];
        const lh::Transform& t = c.transform();
        Fixture f;
        f.friction = c.Material().friction;
        f.bounciness = c.Material().bounciness;
        f.sensor = c.IsTrigger();
        auto world = [&](lh::Vec2 p) { return t.TransformPoint(p + c.Offset()); };
        if (auto* box = dynamic_cast<const lh::BoxCollider2D*>(&c)) {
            const lh::Vec2 h = box->Size() / 2;
            f.points = {world({-h.x, -h.y}), world({h.x, -h.y}), world(h), world({-h.x, h.y})};
            body.fixtures.push_back(f);
        } else if (auto* circle = dynamic_cast<const lh::CircleCollider2D*>(&c)) {
            const lh::Vec3 s = t.LossyScale();
            f.points = {world({0, 0})};
            f.radius = circle->Radius() * std::max(std::abs(s.x), std::abs(s.y));
            body.fixtures.push_back(f);
        } else if (auto* polygon = dynamic_cast<const lh::PolygonCollider2D*>(&c)) {
            for (const std::vector<lh::Vec2>& piece : polygon->Pieces()) {
                f.points.clear();
                for (lh::Vec2 p : piece) f.points.push_back(world(p));
                body.fixtures.push_back(f);
            }
        }
    }

    // A fresh Box2D world holding the copied bodies.
    std::unique_ptr<b2World> Build() const {
        auto w = std::make_unique<b2World>(b2Vec2(0, -9.81f));
        std::vector<b2Body*> made;
        for (const Body& b : bodies) {
            b2BodyDef def;
            def.type = b.type;
            def.position = B2(b.position);
            def.angle = b.angle;
            def.linearVelocity = B2(b.velocity);
            def.gravityScale = b.gravityScale;
            b2Body* body = w->CreateBody(&def);
            for (const Fixture& f : b.fixtures) {
                b2FixtureDef fd;
                fd.friction = f.friction;
                fd.restitution = f.bounciness;
                fd.isSensor = f.sensor;
                fd.density = 1;
                b2PolygonShape polygon;
                b2CircleShape circle;
                if (f.radius > 0) {
                    circle.m_p = body->GetLocalPoint(B2(f.points[0]));
                    circle.m_radius = f.radius;
                    fd.shape = &circle;
                } else {
                    std::vector<b2Vec2> v;
                    std::vector<lh::Vec2> local;
                    for (lh::Vec2 p : f.points) {
                        v.push_back(body->GetLocalPoint(B2(p)));
                        local.push_back({v.back().x, v.back().y});
                    }
                    // The engine leaves out the same slivers.
                    if (!lh::PolygonCollider2D::IsSolidPiece(local)) continue;
                    polygon.Set(v.data(), static_cast<int>(v.size()));
                    fd.shape = &polygon;
                }
                body->CreateFixture(&fd);
            }
            if (b.type == b2_dynamicBody && b.mass > 0 && body->GetMass() > 0) {
                b2MassData m;
                body->GetMassData(&m);
                m.I *= b.mass / m.mass;
                m.mass = b.mass;
                body->SetMassData(&m);
            }
            made.push_back(body);
        }
        for (const Joint& j : joints) {
            b2WheelJointDef def;
            def.Initialize(made[j.a], made[j.b], made[j.b]->GetPosition(), B2(j.axis));
            def.enableMotor = j.motor;
            def.motorSpeed = j.speed;
            def.maxMotorTorque = j.maxTorque;
            b2LinearStiffness(def.stiffness, def.damping, j.frequency, j.damping, made[j.a], made[j.b]);
            w->CreateJoint(&def);
        }
        return w;
    }
};

void LevelReplayOurs(benchmark::State& state) {
    lh::LevelRunOptions options = Level10();
    // Loading the game's settings and stores is not part of the replay: the clock runs from the
    // first frame of the level scene.
    options.afterFrame = [&state](lh::Scene&, int frames) {
        if (frames == 1) state.ResumeTiming();
    };
    double simulated = 0;
    bool won = true;
    for (auto _ : state) {
        state.PauseTiming();
        lh::Json report;
        lh::LevelRun::Run(options, report);
        simulated += report["seconds"].get<double>();
        won = won && report["won"].get<bool>();
    }
    state.counters["simSecondsPerSecond"] = benchmark::Counter(simulated, benchmark::Counter::kIsRate);
    if (!won) state.SkipWithError("the solution of level 10 no longer wins");
}

void LevelReplayBaseline(benchmark::State& state) {
    // The scene's bodies are taken once the lines are drawn and the truck has set off; the
    // world is then stepped for as long as the whole replay lasts.
    lh::LevelRunOptions options = Level10();
    std::unique_ptr<Snapshot> snapshot;
    options.afterFrame = [&](lh::Scene& scene, int frames) {
        if (!snapshot && frames == 4 * 60) snapshot = std::make_unique<Snapshot>(scene);
    };
    lh::Json report;
    lh::LevelRun::Run(options, report);
    if (!snapshot) {
        state.SkipWithError("the replay ended before its bodies could be taken");
        return;
    }
    const int steps = static_cast<int>(report["seconds"].get<double>() / kStep);
    double simulated = 0;
    for (auto _ : state) {
        std::unique_ptr<b2World> world = snapshot->Build();
        for (int i = 0; i < steps; ++i)
            world->Step(kStep, lh::PhysicsWorld::kVelocityIterations, lh::PhysicsWorld::kPositionIterations);
        simulated += steps * kStep;
    }
    state.counters["simSecondsPerSecond"] = benchmark::Counter(simulated, benchmark::Counter::kIsRate);
    state.counters["bodies"] = static_cast<double>(snapshot->bodies.size());
}

// A space level: the whole replay of its recorded solution (the stroke, the joystick pulls, the
// flight, the brake and the landing), timed from the level scene's first frame, against the
// time the game's own Box2D steps took in the same replay (the baseline: the physics alone,
// measured by the physics world around each b2World::Step, reported as manual time).
lh::LevelRunOptions SpaceLevel() {
    lh::LevelRunOptions o;
    o.assetsRoot = Root() / "assets";
    o.world = lh::LevelsWorlds::space;
    o.level = 4;
    o.seconds = 30;
    std::ifstream in(Root() / "tests/solutions/space04.json");
    std::ostringstream text;
    text << in.rdbuf();
    std::string error;
    lh::LevelRun::ParseInput(text.str(), o.steps, error);
    return o;
}

// One replay of the space level: its wall time from the first frame and its Box2D step time.
bool ReplaySpaceLevel(double& replaySeconds, double& stepSeconds) {
    lh::LevelRunOptions options = SpaceLevel();
    std::chrono::steady_clock::time_point first;
    double stepsAtFirst = 0;
    stepSeconds = 0;
    options.afterFrame = [&](lh::Scene& scene, int frames) {
        const lh::PhysicsWorld* physics = scene.FindSystem<lh::PhysicsWorld>();
        const double steps = physics ? physics->StepSeconds() : 0;
        if (frames == 1) {
            first = std::chrono::steady_clock::now();
            stepsAtFirst = steps;
        }
        stepSeconds = steps - stepsAtFirst;
    };
    lh::Json report;
    lh::LevelRun::Run(options, report);
    replaySeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - first).count();
    return report["won"].get<bool>();
}

void LevelReplaySpaceOurs(benchmark::State& state) {
    bool won = true;
    for (auto _ : state) {
        double replay = 0, steps = 0;
        won = ReplaySpaceLevel(replay, steps) && won;
        state.SetIterationTime(replay);
    }
    if (!won) state.SkipWithError("the solution of space level 4 no longer wins");
}

void LevelReplaySpaceBox2dSteps(benchmark::State& state) {
    for (auto _ : state) {
        double replay = 0, steps = 0;
        ReplaySpaceLevel(replay, steps);
        state.SetIterationTime(steps);
    }
}

BENCHMARK(LevelReplaySpaceOurs)
    ->Name("LevelReplay/space/ours")
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->MinTime(2);
BENCHMARK(LevelReplaySpaceBox2dSteps)
    ->Name("LevelReplay/space/box2dSteps")
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->MinTime(2);
BENCHMARK(LevelReplayOurs)->Name("LevelReplay/ours")->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(LevelReplayBaseline)->Name("LevelReplay/baseline")->Unit(benchmark::kMillisecond)->MinTime(2);

}  // namespace
