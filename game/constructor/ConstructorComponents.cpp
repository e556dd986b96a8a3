/*
 * Binds the constructor's component types to the names prefabs use for them. Each name is a lookup
 * key, so changing one here means changing the prefabs that use it.
 */
#include "game/constructor/ConstructorComponents.h"

#include "engine/resources/ComponentRegistry.h"
#include "game/constructor/ConstructorVehicle.h"
#include "game/constructor/LevelVehiclePartSocketsSystem.h"
#include "game/constructor/PhysicsVehiclePart.h"
#include "game/constructor/VehiclePartConnector.h"
#include "game/constructor/VehiclePartSocket.h"

namespace lh {

void RegisterConstructorComponents(ComponentRegistry& registry) {
    registry.RegisterWithTemplate<VehiclePart>("VehiclePart");
    registry.RegisterWithTemplate<ConstructorVehicle>("ConstructorVehicle");
    registry.RegisterWithTemplate<PhysicsVehiclePart>("PhysicsVehiclePart");
    registry.Register<VehiclePartConnector>("VehiclePartConnector");
    registry.RegisterWithTemplate<VehiclePartSocket>("VehiclePartSocket");
    // This component has no settings of its own, only a socket list filled at run time, and is
    // registered without a template.
    registry.Register<LevelVehiclePartSocketsSystem>("LevelVehiclePartSocketsSystem");
}

}  // namespace lh
