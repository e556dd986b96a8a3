/*
 * Takes the countdown and success effect from template fields or SetParts, and at start hands
 * itself to the scene's GameController, whose win routine reads both through it.
 */
#include "game/level/play/Cargo.h"

#include "engine/resources/FieldReader.h"
#include "game/level/play/GameController.h"
#include "game/level/play/LevelDoneTimer.h"

namespace lh {

LevelDoneTimer* Cargo::GetLevelDoneTimer() const {
    return _timer.Get();
}

void Cargo::SetParts(LevelDoneTimer* timer, GameObject* vfxDone) {
    _timer = timer;
    _vfxDone = vfxDone;
}

void Cargo::Start() {
    if (GameController* controller = GameController::instance(scene())) controller->cargo = this;
}

void Cargo::ReadTemplate(const FieldReader& f) {
    f.Read("timer", _timer);
    f.Read("vfxDone", _vfxDone);
}

}  // namespace lh
