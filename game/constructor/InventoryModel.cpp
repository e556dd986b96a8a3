/*
 * Counts owned pieces by item name and reports each addition through an event.
 */
#include "game/constructor/InventoryModel.h"

namespace lh {

void InventoryModel::AddItem(const std::string& name, int count) {
    std::shared_ptr<InventoryItemModel> item = GetItem(name);
    if (item) {
        // A negative count lowers the total without a floor. An entry that drops to 0 stays
        // listed, but IsOwned then returns false.
        item->Count += count;
    } else {
        item = std::make_shared<InventoryItemModel>(InventoryItemModel{name, count});
        Items.push_back(item);
    }
    // Raised after the list is updated, so handlers that query the inventory see the new count.
    OnItemChanged(*item);
}

std::shared_ptr<InventoryItemModel> InventoryModel::GetItem(const std::string& name) const {
    for (const std::shared_ptr<InventoryItemModel>& item : Items)
        if (item && item->Name == name) return item;
    return nullptr;
}

bool InventoryModel::IsOwned(const std::string& name) const {
    std::shared_ptr<InventoryItemModel> item = GetItem(name);
    return item && item->Count > 0;
}

}  // namespace lh
