/*
 * Ties the level's component types to the names that prefabs use for them, filling the registry
 * handed in by the caller. Nothing is kept here, so the registry holds the whole result and these
 * components can be made by name only after the call.
 */
#include "game/level/play/LevelPlayComponents.h"

#include "engine/resources/ComponentRegistry.h"
#include "game/level/play/Bomb.h"
#include "game/level/play/CameraFollow.h"
#include "game/level/play/Cargo.h"
#include "game/level/play/CargoView.h"
#include "game/level/play/LevelDoneTimer.h"
#include "game/level/play/LevelGravity.h"
#include "game/level/play/PlayerStickerView.h"
#include "game/level/play/RestorebleObject.h"
#include "game/level/play/SpaceControll.h"
#include "game/level/play/SpaceEngine.h"
#include "game/level/play/SpaceStone.h"
#include "game/level/play/SpaceTruck.h"
#include "game/level/play/Star.h"
#include "game/level/play/TargetPosition.h"
#include "game/level/play/Truck.h"
#include "game/level/play/WorldPlaySpecific.h"
#include "game/level/play/sBlockImpulse.h"

namespace lh {

void RegisterLevelPlayComponents(ComponentRegistry& registry) {
    // The string is the key found in prefab data, separate from the C++ name: renaming a class
    // must leave its string alone, or existing prefabs no longer find it.
    registry.RegisterWithTemplate<Truck>("Truck");
    registry.RegisterWithTemplate<Cargo>("Cargo");
    registry.RegisterWithTemplate<LevelDoneTimer>("LevelDoneTimer");
    registry.RegisterWithTemplate<TargetPosition>("TargetPosition");
    // Plain Register serves a component that takes no fields from the prefab; one with a
    // ReadTemplate, such as LevelGravity, goes through RegisterWithTemplate so that its fields are
    // read.
    registry.Register<Star>("Star");
    registry.RegisterWithTemplate<RestorebleObject>("RestorebleObject");
    registry.Register<CargoView>("CargoView");
    registry.RegisterWithTemplate<PlayerStickerView>("PlayerStickerView");
    registry.RegisterWithTemplate<WorldPlaySpecific>("WorldPlaySpecific");
    registry.RegisterWithTemplate<CameraFollow>("CameraFollow");
    registry.RegisterWithTemplate<SpaceControll>("SpaceControll");
    registry.RegisterWithTemplate<SpaceTruck>("SpaceTruck");
    registry.RegisterWithTemplate<SpaceEngine>("SpaceEngine");
    registry.Register<SpaceStone>("SpaceStone");
    registry.RegisterWithTemplate<Bomb>("Bomb");
    registry.RegisterWithTemplate<sBlockImpulse>("sBlockImpulse");
    registry.RegisterWithTemplate<LevelGravity>("LevelGravity");
}

}  // namespace lh
