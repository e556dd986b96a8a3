#pragma once
// Registers the engine's own component types (physics, rendering, audio) for prefabs, with
// the field names prefab JSON uses for them.
namespace lh {

class ComponentRegistry;

void RegisterEngineComponents(ComponentRegistry& registry);

}  // namespace lh
