/*
 * Gives the registry a name for each component type, so that prefabs can refer to components by
 * text. Types with values to load are registered with a template reader, the others by name alone.
 */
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

void RegisterVehicleComponents(ComponentRegistry& registry) {
    // The template variant is for types that read prefab fields through ReadTemplate. A component
    // that gains such fields has to move from Register to this call. The strings are independent
    // of the class names, so renaming a class does not change them.
    registry.RegisterWithTemplate<LevelVehicleAssembly>("LevelVehicleAssembly");
    registry.Register<PlayLevelVehicle>("PlayLevelVehicle");
    registry.RegisterWithTemplate<PhysicsVehicleSpeedControl>("PhysicsVehicleSpeedControl");
    registry.RegisterWithTemplate<VehicleEngineSettings>("VehicleEngineSettings");
    registry.RegisterWithTemplate<VehicleWheelsSettings>("VehicleWheelsSettings");
    registry.Register<VehicleSuspensionSettings>("VehicleSuspensionSettings");
    registry.Register<VehicleMoveInput>("VehicleMoveInput");
    registry.Register<LevelVehicle>("LevelVehicle");
}

}  // namespace lh
