/*
 * Makes PlayLevel known to the component registry under the name that prefabs use.
 */
#include "game/level/LevelComponents.h"

#include "engine/resources/ComponentRegistry.h"
#include "game/level/PlayLevel.h"

namespace lh {

void RegisterLevelComponents(ComponentRegistry& registry) {
    registry.RegisterWithTemplate<PlayLevel>("PlayLevel");
}

}  // namespace lh
