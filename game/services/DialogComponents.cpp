/*
 * Registers ConstructorDialogs under its class name with template reading, so prefabs can carry a
 * dialog host.
 */
#include "game/services/DialogComponents.h"

#include "engine/resources/ComponentRegistry.h"
#include "game/services/ConstructorDialogs.h"

namespace lh {

void RegisterDialogComponents(ComponentRegistry& registry) {
    registry.RegisterWithTemplate<ConstructorDialogs>("ConstructorDialogs");
}

}  // namespace lh
