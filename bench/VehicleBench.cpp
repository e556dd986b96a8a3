// Building the base vehicle from its assembly text: the garage variant (parts on the garage
// registry, written back as text) and the physical variant (bodies, wheel joints, motors).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/Resources.h"
#include "game/constructor/Builder.h"
#include "game/constructor/ConstructorComponents.h"
#include "game/constructor/GarageModel.h"
#include "game/constructor/PartSocketsSystem.h"
#include "game/constructor/VehiclePartFactory.h"
#include "game/constructor/VehiclePartsFactorySettings.h"
#include "game/vehicle/PhysicsVehicleBuilder.h"
#include "game/vehicle/PlayLevelVehicle.h"
#include "game/vehicle/VehicleComponents.h"
#include "engine/registry/EngineComponents.h"

namespace {

using namespace lh;

// The program's assets folder, found from this source file's place in the repository.
std::filesystem::path AssetsDir() {
    return std::filesystem::path(__FILE__).parent_path().parent_path() / "assets";
}

// The shipped catalogue in one engine; prefabs are parsed once, before timing.
struct Catalogue {
    Catalogue() : resources(AssetsDir()) {
        Log::SetLevel(LogLevel::Warning);
        RegisterConstructorComponents(registry);
        RegisterVehicleComponents(registry);
        RegisterEngineComponents(registry);
        engine.SetService<ComponentRegistry>(&registry);
        engine.SetService<Resources>(&resources);
        VehiclePartsFactorySettings::Load(resources, registry, "settings/VehiclePartsFactorySettings",
                                          settings);
    }
    // Destroys everything built and frees it, as the end of a frame does.
    void ClearScene() {
        Scene& scene = engine.scene();
        for (GameObject* root : scene.RootObjects()) scene.Destroy(root);
        scene.FlushDestroys();
    }
    Engine engine;
    ComponentRegistry registry;
    Resources resources;
    VehiclePartsFactorySettings settings;
};

void BuildBaseVehicleGarage(benchmark::State& state) {
    Catalogue c;
    VehiclePartFactory factory(c.settings, c.engine.scene());
    PartSocketsSystem sockets(factory);
    sockets.Initialize();
    Builder builder(factory, sockets);
    const std::string text = GarageModel::BaseVehicleAssembler;
    Log::SetLevel(LogLevel::Off);  // the builder logs every text it writes
    for (auto _ : state) {
        builder.BuildFromAssembly(text, {});
        benchmark::DoNotOptimize(builder.GenerateAssemblyData());
        state.PauseTiming();
        builder.Clear();
        c.ClearScene();
        state.ResumeTiming();
    }
}
BENCHMARK(BuildBaseVehicleGarage)->Unit(benchmark::kMicrosecond);

void BuildBaseVehiclePhysical(benchmark::State& state) {
    Catalogue c;
    VehiclePartFactory factory(c.settings, c.engine.scene());
    PhysicsVehicleBuilder builder(factory);
    const std::string text = GarageModel::BaseVehicleAssembler;
    for (auto _ : state) {
        benchmark::DoNotOptimize(builder.BuildVehicle(text));
        state.PauseTiming();
        c.ClearScene();
        state.ResumeTiming();
    }
}
BENCHMARK(BuildBaseVehiclePhysical)->Unit(benchmark::kMicrosecond);

}  // namespace
