#pragma once
// One owned catalogue item with its piece count (saved with the player's progress).
#include <string>

namespace lh {

struct InventoryItemModel {
    std::string Name;
    // Pieces owned.
    int Count = 0;
};

}  // namespace lh
