#include "game/level/play/LevelPlayComponents.h"

#include "engine/resources/ComponentRegistry.h"
#include "game/level/play/CameraFollow.h"
#include "game/level/play/Cargo.h"
#include "game/level/play/CargoView.h"
#include "game/level/play/LevelDoneTimer.h"
#include "game/level/play/PlayerStickerView.h"
#include "game/level/play/RestorebleObject.h"
#include "game/level/play/Star.h"
#include "game/level/play/TargetPosition.h"
#include "game/level/play/Truck.h"
#include "game/level/play/WorldPlaySpecific.h"

namespace lh {

void RegisterLevelPlayComponents(ComponentRegistry& registry) {
    registry.RegisterWithTemplate<Truck>("Truck");
    registry.RegisterWithTemplate<Cargo>("Cargo");
    registry.RegisterWithTemplate<LevelDoneTimer>("LevelDoneTimer");
    registry.RegisterWithTemplate<TargetPosition>("TargetPosition");
    registry.Register<Star>("Star");
    registry.RegisterWithTemplate<RestorebleObject>("RestorebleObject");
    registry.Register<CargoView>("CargoView");
    registry.RegisterWithTemplate<PlayerStickerView>("PlayerStickerView");
    registry.RegisterWithTemplate<WorldPlaySpecific>("WorldPlaySpecific");
    registry.RegisterWithTemplate<CameraFollow>("CameraFollow");
}

}  // namespace lh
