// The garage: building its five-part base truck, and one frame of dragging a held wheel.
//
// GarageBuild/ours builds the truck from its assembly text with the garage's factory (each part
// given its move sensor and touch box), socket registry and parts controller, then clears it.
// GarageBuild/baseline makes the same five objects from the same prefabs, with the same move
// sensors and boxes, and places them on the same sockets directly: no text, no registry, no
// announcements. The ratio is the cost of the garage's bookkeeping.
//
// PartDrag/ours is one frame of a held wheel: the garage's pointer reads the mouse, turns it
// into a world point, raises the drag that moves the wheel through its sensor, and the nearest
// wheel socket is searched in the registry as the drop rule does. PartDrag/baseline converts
// the same point with the same camera, moves the same wheel by the same delta and searches the
// same sockets kept in a plain list.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/registry/EngineComponents.h"
#include "engine/render/Camera.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/Prefab.h"
#include "engine/resources/Resources.h"
#include "game/constructor/Builder.h"
#include "game/constructor/ConstructorComponents.h"
#include "game/constructor/GarageModel.h"
#include "game/constructor/IVehiclePart.h"
#include "game/constructor/PartSocketsSystem.h"
#include "game/constructor/PartsController.h"
#include "game/constructor/VehiclePart.h"
#include "game/constructor/VehiclePartConnector.h"
#include "game/constructor/VehiclePartFactory.h"
#include "game/constructor/VehiclePartSocket.h"
#include "game/constructor/VehiclePartsFactorySettings.h"
#include "game/constructor/garage/GameInputSystem.h"
#include "game/constructor/garage/InputMoveSensor.h"

namespace {

using namespace lh;

std::filesystem::path AssetsDir() {
    return std::filesystem::path(__FILE__).parent_path().parent_path() / "assets";
}

// The shipped catalogue and the garage's machinery in one engine; prefabs parsed before timing.
struct Garage {
    Garage()
        : resources(AssetsDir()),
          factory(settings, engine.scene()),
          sockets(factory),
          parts(factory, nullptr),
          builder(factory, sockets) {
        Log::SetLevel(LogLevel::Off);  // the builder logs every text it writes
        RegisterConstructorComponents(registry);
        RegisterEngineComponents(registry);
        engine.SetService<ComponentRegistry>(&registry);
        engine.SetService<Resources>(&resources);
        VehiclePartsFactorySettings::Load(resources, registry, "settings/VehiclePartsFactorySettings",
                                          settings);
        factory.SetGaragePartSetup([](GameObject& part) { InputMoveSensor::AddTo(part); });
        sockets.Initialize();
        parts.Initialize();
        GameObject* cameraObject = engine.scene().CreateGameObject("Main Camera");
        cameraObject->SetTag("MainCamera");
        cameraObject->transform().SetPosition({0, 0, -10});
        cameraObject->AddComponent<Camera>();
        engine.input().SetScreenSize({1920, 1080});
    }
    void FreeDestroyed() { engine.scene().FlushDestroys(); }

    Engine engine;
    ComponentRegistry registry;
    Resources resources;
    VehiclePartsFactorySettings settings;
    VehiclePartFactory factory;
    PartSocketsSystem sockets;
    PartsController parts;
    Builder builder;
};

void GarageBuildOurs(benchmark::State& state) {
    Garage g;
    const std::string text = GarageModel::BaseVehicleAssembler;
    for (auto _ : state) {
        g.builder.BuildFromAssembly(text, {-2.6f, 0.4f, 0});
        benchmark::DoNotOptimize(g.sockets.GetAllParts()->size());
        state.PauseTiming();
        g.builder.Clear();
        g.FreeDestroyed();
        state.ResumeTiming();
    }
}
BENCHMARK(GarageBuildOurs)->Name("GarageBuild/ours")->Unit(benchmark::kMicrosecond);

void GarageBuildBaseline(benchmark::State& state) {
    Garage g;
    Scene& scene = g.engine.scene();
    const Prefab& body = g.settings.GetGarageTemplate(PartType::Body, "MainBody")->Prefab();
    const Prefab& frame = g.settings.GetGarageTemplate(PartType::Frame, "Frame2wSoft")->Prefab();
    const Prefab& cabin = g.settings.GetGarageTemplate(PartType::Cabin, "CabineType1")->Prefab();
    const Prefab& wheel = g.settings.GetGarageTemplate(PartType::Wheel, "WheelType1")->Prefab();
    std::vector<GameObject*> made;
    // A part made and given its sensor, then hung by its connector on the socket.
    const auto make = [&](const Prefab& prefab, VehiclePartSocket* socket) {
        scene.BeginBatch();
        GameObject* go = Instantiate(prefab, scene);
        InputMoveSensor::AddTo(*go);
        scene.EndBatch();
        auto* part = go->GetComponent<VehiclePart>();
        if (socket && part->PartConnector()) part->ForceConnectToSocket(socket, part->PartConnector());
        made.push_back(go);
        return part;
    };
    for (auto _ : state) {
        VehiclePart* root = make(body, nullptr);
        root->transform().SetPosition({-2.6f, 0.4f, 0});
        VehiclePart* chassis = make(frame, root->PartSockets()[0].Get());
        make(cabin, root->PartSockets()[1].Get());
        make(wheel, chassis->PartSockets()[0].Get());
        make(wheel, chassis->PartSockets()[1].Get());
        benchmark::DoNotOptimize(made.size());
        state.PauseTiming();
        for (GameObject* go : made) scene.Destroy(go);
        made.clear();
        g.FreeDestroyed();
        state.ResumeTiming();
    }
}
BENCHMARK(GarageBuildBaseline)->Name("GarageBuild/baseline")->Unit(benchmark::kMicrosecond);

// The base truck with a spare wheel held under the pointer at (700, 400).
struct HeldWheel : Garage {
    HeldWheel() {
        builder.BuildFromAssembly(GarageModel::BaseVehicleAssembler, {-2.6f, 0.4f, 0});
        input.Initialize();
        wheel = factory.CreateVehiclePart(PartType::Wheel, "WheelType1", false);
        wheel->Initialize(&sockets);
        Input& in = engine.input();
        in.BeginFrame();
        in.FeedMouseMove({700, 400});
        in.FeedMouseButton(0, true);
        input.Tick();
        wheel->Node().gameObject().GetComponent<InputMoveSensor>()->OnInputDown(input.PointerPoint(), &input);
    }
    // The held wheel lets go of the pointer before the pointer goes.
    ~HeldWheel() { engine.scene().Unload(); }
    // Moves the mouse a few pixels to and fro, as a steady drag does frame by frame.
    void NextMouse() {
        Input& in = engine.input();
        in.BeginFrame();
        step = -step;
        in.FeedMouseMove({700.f + step, 400});
    }
    GameInputSystem input{engine.scene()};
    IVehiclePart* wheel = nullptr;
    float step = 3;
};

void PartDragOurs(benchmark::State& state) {
    HeldWheel h;
    for (auto _ : state) {
        h.NextMouse();
        h.input.Tick();
        const Vec3 at = h.wheel->PartConnector()->Position();
        VehiclePartSocket* nearest = nullptr;
        float best = std::numeric_limits<float>::max();
        for (VehiclePartSocket* socket : h.sockets.GetAllPartSockets(PartType::Wheel)) {
            const Vec3 d = socket->Position() - at;
            const float d2 = d.x * d.x + d.y * d.y + d.z * d.z;
            if (d2 < best) {
                best = d2;
                nearest = socket;
            }
        }
        benchmark::DoNotOptimize(nearest);
    }
}
BENCHMARK(PartDragOurs)->Name("PartDrag/ours");

void PartDragBaseline(benchmark::State& state) {
    HeldWheel h;
    const Camera* camera = Camera::Main(h.engine.scene());
    Transform& wheel = h.wheel->Node();
    const Transform& connector = h.wheel->PartConnector()->transform();
    std::vector<const Transform*> sockets;
    for (VehiclePartSocket* socket : h.sockets.GetAllPartSockets(PartType::Wheel))
        sockets.push_back(&socket->transform());
    Vec2 last = camera->ScreenToWorld(h.engine.input().MousePosition());
    for (auto _ : state) {
        h.NextMouse();
        const Vec2 point = camera->ScreenToWorld(h.engine.input().MousePosition());
        const Vec2 delta = point - last;
        last = point;
        wheel.SetPosition(wheel.Position() + Vec3{delta.x, delta.y, 0});
        const Vec3 at = connector.Position();
        const Transform* nearest = nullptr;
        float best = std::numeric_limits<float>::max();
        for (const Transform* socket : sockets) {
            const Vec3 d = socket->Position() - at;
            const float d2 = d.x * d.x + d.y * d.y + d.z * d.z;
            if (d2 < best) {
                best = d2;
                nearest = socket;
            }
        }
        benchmark::DoNotOptimize(nearest);
    }
}
BENCHMARK(PartDragBaseline)->Name("PartDrag/baseline");

}  // namespace
