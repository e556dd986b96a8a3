#include "game/level/LevelComponents.h"

#include "engine/resources/ComponentRegistry.h"
#include "game/level/PlayLevel.h"

namespace lh {

void RegisterLevelComponents(ComponentRegistry& registry) {
    registry.Register<PlayLevel>("PlayLevel", [](PlayLevel& c, const FieldReader& f) { c.ReadTemplate(f); });
}

}  // namespace lh
