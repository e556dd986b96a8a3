#pragma once
// Registers the constructor's components for prefabs: VehiclePart, ConstructorVehicle,
// PhysicsVehiclePart, VehiclePartConnector, VehiclePartSocket, LevelVehiclePartSocketsSystem.

namespace lh {

class ComponentRegistry;

void RegisterConstructorComponents(ComponentRegistry& registry);

}  // namespace lh
