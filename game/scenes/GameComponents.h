#pragma once
// Registers every component the game's content prefabs name: the engine's, the drawing's
// DynamicTag, the vehicle constructor's and physical vehicle's, the level's and the dialogs'.

namespace lh {

class ComponentRegistry;

void RegisterGameComponents(ComponentRegistry& registry);

}  // namespace lh
