#pragma once
// What one catalogue panel shows: its tabs' models, rebuilt from the inventory and the chosen
// skins each time the garage is set up (not saved).
#include <memory>
#include <string>
#include <vector>

#include "game/constructor/garage/ContentGroupUIModel.h"

namespace lh {

class InventoryModel;
class PlayerSkinsModel;
struct ContentUISettings;

class ContentUIModel {
public:
    std::string Name;
    std::vector<ContentGroupUIModel> Groups;

    // One model per catalogue panel, at the same index: owned counts from the inventory (the
    // item's first-start count when the inventory has no entry), every piece available, price
    // buttons hidden, the chosen sticker and cargo selected.
    static std::vector<std::shared_ptr<ContentUIModel>> Build(const std::vector<ContentUISettings>& contents,
                                                              const InventoryModel* inventory,
                                                              const PlayerSkinsModel& skins);

    // The first item model of that name, groups in order; null if none.
    std::shared_ptr<ContentGroupItemUIModel> GetPartByName(const std::string& name) const;
    // Every item model, groups in order.
    std::vector<std::shared_ptr<ContentGroupItemUIModel>> GetAllItems() const;
};

}  // namespace lh
