#pragma once
// Registers the level loading's components for prefabs: PlayLevel.

namespace lh {

class ComponentRegistry;

void RegisterLevelComponents(ComponentRegistry& registry);

}  // namespace lh
