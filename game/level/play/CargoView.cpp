/*
 * Picks the skin name from the player model's current cargo choice.
 */
#include "game/level/play/CargoView.h"

#include "game/progress/PlayerGameModel.h"

namespace lh {

const std::string& CargoView::CurrentName(const PlayerGameModel& model) const {
    return model.PlayerSkinsModel.CurrentCargo;
}

}  // namespace lh
