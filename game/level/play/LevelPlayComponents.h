#pragma once
// Registers the level content's components for prefabs: Truck, Cargo, LevelDoneTimer,
// TargetPosition, Star, RestorebleObject, CargoView, PlayerStickerView, WorldPlaySpecific and CameraFollow.

namespace lh {

class ComponentRegistry;

void RegisterLevelPlayComponents(ComponentRegistry& registry);

}  // namespace lh
