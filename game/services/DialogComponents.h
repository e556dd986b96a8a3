#pragma once
// Registers the dialog host for prefabs: ConstructorDialogs.

namespace lh {

class ComponentRegistry;

void RegisterDialogComponents(ComponentRegistry& registry);

}  // namespace lh
