#pragma once
// A headless level for the drawing controller: a main camera (1920x1080 pixels over 10 world
// units), a menu band whose top is at y = -4, the controller with its input and path
// finder, the line template, and helpers to touch the screen at world points.
#include <any>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/Prefab.h"
#include "engine/resources/Resources.h"
#include "engine/testing/TestHarness.h"
#include "game/base/EventManager.h"
#include "game/drawing/DrawLineManager.h"
#include "game/drawing/DynamicTag.h"
#include "game/drawing/InputSystem.h"
#include "game/routing/PathfinderController.h"
#include "tests/game/drawing/LineTemplateTypes.h"

namespace lh::test {

// Records the bus events of a stroke.
struct StrokeLog {
    int starts = 0, stops = 0;
    std::vector<Vec3> lastStroke;
    void OnStart(const std::any&) { ++starts; }
    void OnStop(const std::any& arg) {
        ++stops;
        lastStroke = std::any_cast<std::vector<Vec3>>(arg);
    }
};

class DrawingTestScene {
public:
    static constexpr float kMenuY = -4;

    explicit DrawingTestScene(bool withTemplate = true) : resources(LINEHAUL_ASSETS_DIR) {
        EventManager::Clear();
        RegisterLineTemplateTypes(registry);
        harness.engine().SetService<ComponentRegistry>(&registry);
        harness.engine().SetService<Resources>(&resources);
        Scene& s = scene();
        GameObject* cam = s.CreateGameObject("Main Camera");
        cam->SetTag("MainCamera");
        cam->transform().SetPosition({0, 0, -10});
        camera = cam->AddComponent<Camera>();
        menu = s.CreateGameObject("MenuBand");
        menu->transform().SetPosition({0, kMenuY, 0});
        GameObject* drawing = s.CreateGameObject("Drawing");
        drawing->transform().SetPosition({3, 2, 5});
        input = drawing->AddComponent<InputSystem>();
        finder = drawing->AddComponent<PathfinderController>();
        manager = drawing->AddComponent<DrawLineManager>();
        manager->menuPosition = menu;
        if (withTemplate) manager->DrawLinePrefab = resources.LoadPrefab("prefabs/DrawLine");
        EventManager::Subscribe(DrawLineManager::eOnStartDraw, {&log, &StrokeLog::OnStart});
        EventManager::Subscribe(DrawLineManager::eOnstopDraw, {&log, &StrokeLog::OnStop});
    }
    ~DrawingTestScene() { EventManager::Clear(); }

    Scene& scene() { return harness.scene(); }
    ScriptedInput& script() { return harness.script(); }
    // The screen pixel over a world point.
    Vec2 Screen(Vec2 world) const { return camera->WorldToScreen({world, 0}); }

    // Finger events at world points.
    void Down(int frame, Vec2 world, int finger = 0) {
        script().Add({frame, ScriptedInput::Kind::TouchDown, Screen(world), finger});
    }
    void Move(int frame, Vec2 world, int finger = 0) {
        script().Add({frame, ScriptedInput::Kind::TouchMove, Screen(world), finger});
    }
    void Up(int frame, Vec2 world, int finger = 0) {
        script().Add({frame, ScriptedInput::Kind::TouchUp, Screen(world), finger});
    }
    // A finger stroke through world points, one frame apart; returns the frame of the release.
    int Stroke(int frame, const std::vector<Vec2>& points, int finger = 0) {
        Down(frame, points.front(), finger);
        for (size_t i = 1; i < points.size(); ++i) Move(frame + static_cast<int>(i), points[i], finger);
        const int up = frame + static_cast<int>(points.size());
        Up(up, points.back(), finger);
        return up;
    }
    // A dynamic object marked for freezing.
    Rigidbody2D* AddDynamicBox(Vec2 at, Vec2 size = {1, 1}) {
        GameObject* go = scene().CreateGameObject("Box");
        go->transform().SetPosition({at, 0});
        auto* rb = go->AddComponent<Rigidbody2D>();
        BoxCollider2DDef def;
        def.size = size;
        go->AddComponent<BoxCollider2D>(def);
        go->AddComponent<DynamicTag>();
        return rb;
    }
    void Run(int frames) { harness.Advance(frames); }

    TestHarness harness;
    ComponentRegistry registry;
    Resources resources;
    Camera* camera = nullptr;
    GameObject* menu = nullptr;
    InputSystem* input = nullptr;
    PathfinderController* finder = nullptr;
    DrawLineManager* manager = nullptr;
    StrokeLog log;
};

}  // namespace lh::test
