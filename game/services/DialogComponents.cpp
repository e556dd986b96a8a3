#include "game/services/DialogComponents.h"

#include "engine/resources/ComponentRegistry.h"
#include "game/services/ConstructorDialogs.h"

namespace lh {

void RegisterDialogComponents(ComponentRegistry& registry) {
    registry.Register<ConstructorDialogs>(
        "ConstructorDialogs", [](ConstructorDialogs& c, const FieldReader& f) { c.ReadTemplate(f); });
}

}  // namespace lh
