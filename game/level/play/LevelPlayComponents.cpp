#include "game/level/play/LevelPlayComponents.h"

#include "engine/resources/ComponentRegistry.h"
#include "game/level/play/CameraFollow.h"
#include "game/level/play/Cargo.h"
#include "game/level/play/CargoView.h"
#include "game/level/play/LevelDoneTimer.h"
#include "game/level/play/PlayerStickerView.h"
#include "game/level/play/Star.h"
#include "game/level/play/TargetPosition.h"
#include "game/level/play/Truck.h"
#include "game/level/play/WorldPlaySpecific.h"

namespace lh {
namespace {

template <class T>
void RegisterWithTemplate(ComponentRegistry& registry, const char* name) {
    registry.Register<T>(name, [](T& c, const FieldReader& f) { c.ReadTemplate(f); });
}

}  // namespace

void RegisterLevelPlayComponents(ComponentRegistry& registry) {
    RegisterWithTemplate<Truck>(registry, "Truck");
    RegisterWithTemplate<Cargo>(registry, "Cargo");
    RegisterWithTemplate<LevelDoneTimer>(registry, "LevelDoneTimer");
    RegisterWithTemplate<TargetPosition>(registry, "TargetPosition");
    registry.Register<Star>("Star");
    registry.Register<CargoView>("CargoView");
    RegisterWithTemplate<PlayerStickerView>(registry, "PlayerStickerView");
    RegisterWithTemplate<WorldPlaySpecific>(registry, "WorldPlaySpecific");
    RegisterWithTemplate<CameraFollow>(registry, "CameraFollow");
}

}  // namespace lh
