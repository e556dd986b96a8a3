/*
 * Fills one registry by calling each area's own registration function, so a new component normally
 * goes into its area's function and not here.
 */
#include "game/scenes/GameComponents.h"

#include "engine/resources/ComponentRegistry.h"
#include "game/constructor/ConstructorComponents.h"
#include "game/drawing/DynamicTag.h"
#include "game/level/LevelComponents.h"
#include "game/level/play/LevelPlayComponents.h"
#include "engine/registry/EngineComponents.h"
#include "game/services/DialogComponents.h"
#include "game/vehicle/VehicleComponents.h"

namespace lh {

void RegisterGameComponents(ComponentRegistry& registry) {
    RegisterEngineComponents(registry);
    // Registered by name alone: no reader is passed, so no fields are taken from content.
    registry.Register<DynamicTag>("DynamicTag");
    RegisterConstructorComponents(registry);
    RegisterVehicleComponents(registry);
    RegisterLevelComponents(registry);
    RegisterLevelPlayComponents(registry);
    RegisterDialogComponents(registry);
}

}  // namespace lh
