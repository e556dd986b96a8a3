#pragma once
// A headless scene with static boxes and a path finder, and a listener recording what the
// path finder announces and calls back.
#include <algorithm>
#include <any>
#include <cmath>
#include <vector>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/testing/TestHarness.h"
#include "game/base/EventManager.h"
#include "game/drawing/DrawPointEvent.h"
#include "game/routing/PathfinderController.h"

namespace lh::test {

// A static box with its lower-left corner and size.
inline BoxCollider2D* AddWall(Scene& scene, Rect r) {
    GameObject* go = scene.CreateGameObject("Wall");
    go->transform().SetPosition({r.x + r.w / 2, r.y + r.h / 2, 0});
    BoxCollider2DDef def;
    def.size = {r.w, r.h};
    return go->AddComponent<BoxCollider2D>(def);
}

// Shortest distance from a point to a box.
inline float DistanceToRect(Vec2 p, Rect r) {
    const float dx = std::max({r.x - p.x, 0.0f, p.x - (r.x + r.w)});
    const float dy = std::max({r.y - p.y, 0.0f, p.y - (r.y + r.h)});
    return std::sqrt(dx * dx + dy * dy);
}

struct PointLog {
    std::vector<DrawPointEvent> events;
    int starts = 0, draws = 0, stops = 0;
    void OnPoint(const std::any& arg) { events.push_back(std::any_cast<DrawPointEvent>(arg)); }
};

class RoutingScene {
public:
    RoutingScene() {
        EventManager::Clear();
        EventManager::Subscribe(PathfinderController::eOnDrawPoint, {&log, &PointLog::OnPoint});
        finder = harness.scene().CreateGameObject("Drawing")->AddComponent<PathfinderController>();
        finder->SetStrokeCallbacks([this] { ++log.starts; }, [this] { ++log.draws; },
                                   [this] { ++log.stops; });
    }
    ~RoutingScene() { EventManager::Clear(); }
    Scene& scene() { return harness.scene(); }
    PhysicsWorld& world() { return scene().System<PhysicsWorld>(); }

    TestHarness harness;
    PointLog log;
    PathfinderController* finder = nullptr;
};

}  // namespace lh::test
