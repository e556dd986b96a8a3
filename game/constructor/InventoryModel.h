#pragma once
// The player's owned vehicle parts and skins (saved with the player's progress).
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "game/constructor/InventoryItemModel.h"

namespace lh {

class InventoryModel {
public:
    // Raised with the entry that AddItem created or changed.
    Event<InventoryItemModel&> OnItemChanged;
    // Entries in the order they were first added; handed out entries stay valid while listed.
    std::vector<std::shared_ptr<InventoryItemModel>> Items;

    // Adds count pieces to the entry of that name, appending the entry when there is none.
    void AddItem(const std::string& name, int count);
    // The entry of that name, or null.
    std::shared_ptr<InventoryItemModel> GetItem(const std::string& name) const;
    // True when an entry of that name holds more than 0 pieces.
    bool IsOwned(const std::string& name) const;
};

}  // namespace lh
