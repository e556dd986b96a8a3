/*
 * Forwards the drawing side's switch to the player model; SetIsMagnifierOn changes only the value,
 * and Save is a separate call.
 */
#include "game/level/play/PlayerMagnifierSwitch.h"

#include "game/progress/PlayerGameModel.h"

namespace lh {

bool PlayerMagnifierSwitch::IsMagnifierOn() const {
    return _model.IsMagnifierOn.Value();
}

void PlayerMagnifierSwitch::SetIsMagnifierOn(bool on) {
    _model.IsMagnifierOn.SetValue(on);
}

void PlayerMagnifierSwitch::Save() {
    _model.Save();
}

}  // namespace lh
