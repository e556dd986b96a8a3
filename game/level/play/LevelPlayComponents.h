#pragma once
// Registers the level content's components for prefabs: Truck, Cargo, LevelDoneTimer,
// TargetPosition, Star, RestorebleObject, CargoView, PlayerStickerView, WorldPlaySpecific,
// CameraFollow, the space joystick, craft, engines and stones, Bomb, sBlockImpulse and LevelGravity.

namespace lh {

class ComponentRegistry;

void RegisterLevelPlayComponents(ComponentRegistry& registry);

}  // namespace lh
