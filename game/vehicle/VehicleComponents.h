#pragma once
// Registers the physical vehicle's components for prefabs: LevelVehicleAssembly,
// PlayLevelVehicle, PhysicsVehicleSpeedControl, VehicleEngineSettings, VehicleWheelsSettings,
// VehicleSuspensionSettings, VehicleMoveInput and LevelVehicle.

namespace lh {

class ComponentRegistry;

void RegisterVehicleComponents(ComponentRegistry& registry);

}  // namespace lh
