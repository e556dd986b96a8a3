#pragma once
// The real level scene, headless, for the truck's physics: a level written by the test (ground
// pieces, the truck, its cargo, a target far away), played with a vehicle of the catalogue as the
// player's current blueprint, strokes drawn through the touch input as a mouse drags them and the
// move buttons held through the level UI.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/base/Str.h"
#include "engine/di/SceneContext.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/testing/TestHarness.h"
#include "game/constructor/GarageModel.h"
#include "game/constructor/VehicleGarageModel.h"
#include "game/drawing/DrawLineManager.h"
#include "game/level/PlayLevelBuilder.h"
#include "game/level/play/Cargo.h"
#include "game/level/play/DurectionTruck.h"
#include "game/level/play/GameController.h"
#include "game/level/play/GameUIHandle.h"
#include "game/navigation/SceneLoader.h"
#include "game/progress/PlayerGameModel.h"
#include "game/scenes/GameLevelScene.h"
#include "game/scenes/GameServices.h"
#include "game/vehicle/LevelVehicle.h"
#include "game/vehicle/PlayLevelVehicle.h"
#include "tests/game/progress/TestDir.h"

namespace lh::test {

// A vehicle of the catalogue: one frame, one cabin, the same wheel in every wheel socket.
struct TruckBuild {
    const char* frame;
    const char* cabin;
    const char* wheel;
};

inline void PrintTo(const TruckBuild& b, std::ostream* os) {
    *os << b.frame << "/" << b.cabin << "/" << b.wheel;
}

inline int WheelSockets(const std::string& frame) {
    return frame == "Frame3w" ? 3 : 2;
}

inline std::string TruckText(const TruckBuild& b) {
    std::string text = R"({"ConnectionModels":[)";
    auto entry = [&](int ownerType, const std::string& owner, int type, const std::string& name) {
        if (text.back() == '}') text += ",";
        text += Cat(R"({"OwnerPartType":)", ownerType, R"(,"OwnerPartName":")", owner,
                    R"(","ConnectedPartType":)", type, R"(,"ConnectedPartName":")", name, R"("})");
    };
    entry(0, "BaseVehicle", 2, b.frame);
    entry(0, "BaseVehicle", 1, b.cabin);
    for (int i = 0; i < WheelSockets(b.frame); ++i) entry(2, b.frame, 3, b.wheel);
    return text + "]}";
}

// Every frame x cabin x wheel of the catalogue.
inline std::vector<TruckBuild> AllTrucks() {
    std::vector<TruckBuild> out;
    for (const char* f : {"Frame2wSoft", "Frame2wShort", "Frame2wLong", "Frame3w"})
        for (const char* c : {"CabineType1", "CabineType2", "CabineType3", "CabineType4"})
            for (const char* w : {"WheelType1", "WheelType2", "WheelType3", "WheelType4", "WheelType5"})
                out.push_back({f, c, w});
    return out;
}

inline std::string TruckName(const TruckBuild& b) {
    return Cat(b.frame, "_", b.cabin, "_", b.wheel);
}

// Pieces of a test level in the legacy level text.
struct LevelText {
    std::string shapes;

    // A static ground block whose top edge runs from x0 to x1 at height top (4 deep).
    LevelText& Ground(float x0, float x1, float top) {
        return Add(Cat(R"({"prefabPath": "Shapes/Ground", "position": [)", (x0 + x1) / 2, ", ", top - 2,
                       R"(, 0], "scale": [)", x1 - x0, ", 4, 1]}"));
    }
    // A ramp shape ("RampUp" rises to the right, "RampDown" to the left) from x0 to x1 on `base`.
    LevelText& Ramp(const char* prefab, float x0, float x1, float base, float rise) {
        return Add(Cat(R"({"prefabPath": "Shapes/)", prefab, R"(", "position": [)", (x0 + x1) / 2, ", ",
                       base + rise / 2, R"(, 0], "scale": [)", x1 - x0, ", ", rise, ", 1]}"));
    }
    // The truck's place, the cargo on its bed 0.6 behind, the target far away to the left.
    LevelText& Truck(Vec2 at) {
        const Vec2 target{-30, -1.95f};
        Add(Cat(R"({"prefabPath": "Shapes/Truck", "position": [)", at.x, ", ", at.y, ", 0]}"));
        Add(Cat(R"({"prefabPath": "Shapes/Cargo", "position": [)", at.x + 0.6f, ", ", at.y + 0.43f, ", 0]}"));
        return Add(
            Cat(R"({"prefabPath": "Shapes/Target", "position": [)", target.x, ", ", target.y, ", 0]}"));
    }
    LevelText& Add(const std::string& shape) {
        shapes += (shapes.empty() ? "" : ",\n") + shape;
        return *this;
    }
    std::string Text() const { return "{\"levelShapes\": [\n" + shapes + "]}"; }
};

class TruckPhysicsScene {
public:
    // Ground top of the test levels, and the truck's place on it (as the shipped levels have it).
    static constexpr float kRoad = -4;
    static constexpr float kTruckY = -1.93f;

    TruckPhysicsScene(const std::string& levelJson, const TruckBuild& truck) {
        std::ofstream(levelDir.File("level.json")) << levelJson;
        SceneLoader::Bind(services.Container(), harness.engine().scenes());
        started = services.Start(harness.engine(), dataDir.Path());
        if (!started) return;
        services.Player().SetCurrentLevel(3);
        GarageModel& garage = *services.Player().GarageModel;
        auto blueprint = std::make_shared<VehicleGarageModel>();
        blueprint->VehicleName = garage.GenerateVehicleName();
        blueprint->VehicleAssembler = TruckText(truck);
        garage.SetCurrentVehicleIndex(garage.AddVehicle(blueprint));
        services.RegisterScenes(harness.engine());
        harness.engine().scenes().SceneLoaded.Add([this](const std::string&) {
            if (SceneContext* context = SceneContext::Of(harness.scene()))
                context->Container().Resolve<PlayLevelBuilder>()->SetLevelFile(levelDir.File("level.json"));
        });
        harness.engine().scenes().LoadNow(GameLevelScene::Name);
        harness.Advance(8);
    }
    ~TruckPhysicsScene() { services.Stop(harness.engine()); }

    bool Ready() { return started && Controller() && Controller()->cargo.Get() && Vehicle(); }
    Scene& scene() { return harness.scene(); }
    GameController* Controller() { return GameController::instance(scene()); }
    PlayLevelVehicle* Vehicle() {
        LevelVehicle* level = Controller() ? Controller()->GetLevelVehicle() : nullptr;
        return level ? level->Vehicle() : nullptr;
    }
    Rigidbody2D& Body() { return *Vehicle()->GetComponent<Rigidbody2D>(); }
    Rigidbody2D& CargoBody() { return *Controller()->cargo->GetComponent<Rigidbody2D>(); }
    std::vector<Rigidbody2D*> Wheels() {
        std::vector<Rigidbody2D*> out;
        for (Rigidbody2D* b : Vehicle()->gameObject().GetComponentsInChildren<Rigidbody2D>())
            if (b != &Body()) out.push_back(b);
        return out;
    }
    static float Radius(Rigidbody2D& wheel) {
        const auto* c = wheel.GetComponent<CircleCollider2D>();
        return c ? c->Radius() : 0;
    }
    // The truck's length between the outer edges of its first and last wheel.
    float TruckLength() {
        float lo = 1e9f, hi = -1e9f;
        for (Rigidbody2D* w : Wheels()) {
            lo = std::min(lo, w->Position().x - Radius(*w));
            hi = std::max(hi, w->Position().x + Radius(*w));
        }
        return hi - lo;
    }

    // A straight stroke from a to b as a mouse drags it: one sample per 60 Hz frame at `speed`
    // units per second, a small deterministic jitter, then the finger lifts. Returns the line's body.
    Rigidbody2D* Stroke(Vec2 a, Vec2 b, float speed = 10) {
        Input& in = harness.engine().input();
        const Camera* camera = Camera::Main(scene());
        auto screen = [&](Vec2 w) { return camera->WorldToScreen({w, 0}); };
        const float length = (b - a).Length();
        const int samples = std::max(1, static_cast<int>(std::ceil(length / (speed / 60))));
        const float jitter[] = {0.006f, -0.009f, 0.003f, 0.008f, -0.004f, -0.007f, 0.01f, -0.002f};
        Vec2 last = a;
        for (int i = 0; i <= samples; ++i) {
            const Vec2 normal = Vec2{-(b - a).y, (b - a).x} * (1.0f / length);
            Vec2 p = a + (b - a) * (static_cast<float>(i) / samples);
            if (i > 0 && i < samples) p = p + normal * jitter[i % 8];
            last = p;
            in.BeginFrame();
            in.FeedTouch(0, screen(p), i == 0 ? TouchPhase::Began : TouchPhase::Moved);
            harness.engine().Frame(1.0f / 60);
        }
        in.BeginFrame();
        in.FeedTouch(0, screen(last), TouchPhase::Ended);
        harness.engine().Frame(1.0f / 60);
        DrawLineManager* drawing = DrawLineManager::instance(scene());
        return drawing ? drawing->body.Get() : nullptr;
    }

    void Hold(DurectionTruck dir) {
        GameUIHandle::instance(scene())->OnStartMoveButton(static_cast<int>(dir));
    }
    void Release(DurectionTruck dir) {
        GameUIHandle::instance(scene())->OnStopMoveButton(static_cast<int>(dir));
    }
    // Runs frames for `seconds`, calling `each` after every frame; stops early when it returns false.
    template <class F>
    void Run(float seconds, F each) {
        const int frames = static_cast<int>(std::lround(seconds * 60));
        for (int i = 0; i < frames; ++i) {
            harness.Advance(1);
            if (!each()) return;
        }
    }

    TestDir dataDir;
    TestDir levelDir;
    GameServices services{LINEHAUL_ASSETS_DIR};
    TestHarness harness;
    bool started = false;
};

}  // namespace lh::test
