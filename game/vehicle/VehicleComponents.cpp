#include "game/vehicle/VehicleComponents.h"

#include "engine/resources/ComponentRegistry.h"
#include "game/vehicle/LevelVehicle.h"
#include "game/vehicle/LevelVehicleAssembly.h"
#include "game/vehicle/PhysicsVehicleSpeedControl.h"
#include "game/vehicle/PlayLevelVehicle.h"
#include "game/vehicle/VehicleEngineSettings.h"
#include "game/vehicle/VehicleMoveInput.h"
#include "game/vehicle/VehicleSuspensionSettings.h"
#include "game/vehicle/VehicleWheelsSettings.h"

namespace lh {
namespace {

template <class T>
void RegisterWithTemplate(ComponentRegistry& registry, const char* name) {
    registry.Register<T>(name, [](T& c, const FieldReader& f) { c.ReadTemplate(f); });
}

}  // namespace

void RegisterVehicleComponents(ComponentRegistry& registry) {
    RegisterWithTemplate<LevelVehicleAssembly>(registry, "LevelVehicleAssembly");
    registry.Register<PlayLevelVehicle>("PlayLevelVehicle");
    RegisterWithTemplate<PhysicsVehicleSpeedControl>(registry, "PhysicsVehicleSpeedControl");
    RegisterWithTemplate<VehicleEngineSettings>(registry, "VehicleEngineSettings");
    RegisterWithTemplate<VehicleWheelsSettings>(registry, "VehicleWheelsSettings");
    registry.Register<VehicleSuspensionSettings>("VehicleSuspensionSettings");
    registry.Register<VehicleMoveInput>("VehicleMoveInput");
    registry.Register<LevelVehicle>("LevelVehicle");
}

}  // namespace lh
