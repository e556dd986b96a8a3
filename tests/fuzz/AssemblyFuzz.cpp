// libFuzzer target for vehicle assembly texts: the reader, the garage build and the physical
// build must take any text, build what they can and never crash. A text that reads is written
// back and must read again as the same entries.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/Resources.h"
#include "engine/testing/TestHarness.h"
#include "game/constructor/Builder.h"
#include "game/constructor/ConstructorComponents.h"
#include "game/constructor/PartSocketsSystem.h"
#include "game/constructor/VehicleAssemblyModel.h"
#include "game/constructor/VehiclePartFactory.h"
#include "game/constructor/VehiclePartsFactorySettings.h"
#include "game/vehicle/PhysicsVehicleBuilder.h"
#include "game/vehicle/VehicleComponents.h"
#include "engine/registry/EngineComponents.h"

namespace {

using namespace lh;

// One engine with the shipped catalogue for the whole run; each input gets a fresh scene.
struct World {
    World() : resources(LINEHAUL_ASSETS_DIR) {
        Log::SetLevel(LogLevel::Off);
        RegisterConstructorComponents(registry);
        RegisterVehicleComponents(registry);
        RegisterEngineComponents(registry);
        harness.engine().SetService<ComponentRegistry>(&registry);
        harness.engine().SetService<Resources>(&resources);
        if (!VehiclePartsFactorySettings::Load(resources, registry, "settings/VehiclePartsFactorySettings",
                                               settings))
            std::abort();
    }
    TestHarness harness;
    ComponentRegistry registry;
    Resources resources;
    VehiclePartsFactorySettings settings;
};

bool SameEntries(const VehicleAssemblyModel& a, const VehicleAssemblyModel& b) {
    if (a.ConnectionModels.size() != b.ConnectionModels.size()) return false;
    for (size_t i = 0; i < a.ConnectionModels.size(); ++i) {
        const auto& x = a.ConnectionModels[i];
        const auto& y = b.ConnectionModels[i];
        if (x.OwnerPartType != y.OwnerPartType || x.OwnerPartName != y.OwnerPartName ||
            x.ConnectedPartType != y.ConnectedPartType || x.ConnectedPartName != y.ConnectedPartName)
            return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static World world;
    const std::string text(reinterpret_cast<const char*>(data), size);

    VehicleAssemblyModel model;
    model.Deserialize(text);
    VehicleAssemblyModel again;
    again.Deserialize(model.Serialize());
    if (!SameEntries(model, again)) std::abort();

    // Texts with thousands of entries only repeat what a few show; keep the runs fast.
    if (model.ConnectionModels.size() > 64) return 0;
    Scene& scene = world.harness.scene();
    {
        VehiclePartFactory factory(world.settings, scene);
        PartSocketsSystem sockets(factory);
        sockets.Initialize();
        Builder builder(factory, sockets);
        builder.BuildFromAssembly(text, {});
        builder.GenerateAssemblyData();
        builder.Clear();
        PhysicsVehicleBuilder physics(factory);
        physics.BuildVehicle(text);
        world.harness.Advance(2);
    }
    for (GameObject* root : scene.RootObjects()) scene.Destroy(root);
    world.harness.Advance(1);
    return 0;
}
