#include "game/constructor/ConstructorComponents.h"

#include "engine/resources/ComponentRegistry.h"
#include "game/constructor/ConstructorVehicle.h"
#include "game/constructor/LevelVehiclePartSocketsSystem.h"
#include "game/constructor/PhysicsVehiclePart.h"
#include "game/constructor/VehiclePartConnector.h"
#include "game/constructor/VehiclePartSocket.h"

namespace lh {
namespace {

template <class T>
void RegisterPart(ComponentRegistry& registry, const char* name) {
    registry.Register<T>(name, [](T& c, const FieldReader& f) { c.ReadTemplate(f); });
}

}  // namespace

void RegisterConstructorComponents(ComponentRegistry& registry) {
    RegisterPart<VehiclePart>(registry, "VehiclePart");
    RegisterPart<ConstructorVehicle>(registry, "ConstructorVehicle");
    RegisterPart<PhysicsVehiclePart>(registry, "PhysicsVehiclePart");
    registry.Register<VehiclePartConnector>("VehiclePartConnector");
    registry.Register<VehiclePartSocket>(
        "VehiclePartSocket", [](VehiclePartSocket& c, const FieldReader& f) { c.ReadTemplate(f); });
    registry.Register<LevelVehiclePartSocketsSystem>("LevelVehiclePartSocketsSystem");
}

}  // namespace lh
