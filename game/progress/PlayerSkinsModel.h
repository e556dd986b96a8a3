#pragma once
// The sticker and cargo skins the player has chosen.
#include <string>

#include "engine/core/Event.h"
#include "game/constructor/PartType.h"

namespace lh {

class PlayerSkinsModel {
public:
    std::string CurrentSticker = "Empty";
    std::string CurrentCargo = "Base";
    // Raised by every SetSkin, with the part kind and the item name given to it.
    Event<PartType, const std::string&> OnSkinChanged;

    // Sets CurrentCargo for Cargo, CurrentSticker for Sticker, nothing for other kinds; then
    // raises OnSkinChanged. Does not save.
    void SetSkin(PartType partType, const std::string& itemName);
};

}  // namespace lh
