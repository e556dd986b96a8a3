/*
 * Stores the chosen skin before raising the event, so a listener that reads the model already
 * finds the new name.
 */
#include "game/progress/PlayerSkinsModel.h"

namespace lh {

void PlayerSkinsModel::SetSkin(PartType partType, const std::string& itemName) {
    if (partType == PartType::Cargo)
        CurrentCargo = itemName;
    else if (partType == PartType::Sticker)
        CurrentSticker = itemName;
    OnSkinChanged(partType, itemName);
}

}  // namespace lh
