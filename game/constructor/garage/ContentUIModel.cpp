/*
 * Turns catalogue settings into shared item models in one pass over panels, groups and items,
 * merging in the inventory's counts and the chosen sticker and cargo. The models are filled once
 * here, so a later change to the inventory or skins needs a new Build. The two lookups then walk
 * the finished groups and hand out the same shared items, not copies.
 */
#include "game/constructor/garage/ContentUIModel.h"

#include "game/constructor/ContentUISettings.h"
#include "game/constructor/InventoryModel.h"
#include "game/progress/PlayerSkinsModel.h"

namespace lh {

std::vector<std::shared_ptr<ContentUIModel>> ContentUIModel::Build(
    const std::vector<ContentUISettings>& contents, const InventoryModel* inventory,
    const PlayerSkinsModel& skins) {
    std::vector<std::shared_ptr<ContentUIModel>> models;
    for (const ContentUISettings& content : contents) {
        auto model = std::make_shared<ContentUIModel>();
        model->Name = content.Name;
        for (const ContentGroupUISettings& group : content.Groups) {
            // This reference is good only until Groups grows again, so it is used within this pass
            // alone.
            ContentGroupUIModel& groupModel = model->Groups.emplace_back();
            groupModel.Name = group.Name;
            for (const ContentGroupItemUISettings& item : group.Items) {
                auto itemModel = std::make_shared<ContentGroupItemUIModel>();
                // A null inventory counts as a missing entry. An entry that exists wins even at
                // zero: with 3 in the settings and 0 owned, the model gets 0.
                const auto owned = inventory ? inventory->GetItem(item.Name) : nullptr;
                itemModel->Count = owned ? owned->Count : item.Count;
                itemModel->Name = item.Name;
                itemModel->BuyButtonState = ItemBuyButtonState::Hidden;
                itemModel->Price = item.Price;
                // The group name is compared too, so an item elsewhere that shares the sticker's
                // name is not marked.
                itemModel->IsSelected = (group.Name == "Stickers" && item.Name == skins.CurrentSticker) ||
                                        (group.Name == "Cargo" && item.Name == skins.CurrentCargo);
                itemModel->ResetCurrentCount();
                groupModel.Items.push_back(std::move(itemModel));
            }
        }
        models.push_back(std::move(model));
    }
    return models;
}

std::shared_ptr<ContentGroupItemUIModel> ContentUIModel::GetPartByName(const std::string& name) const {
    for (const ContentGroupUIModel& group : Groups)
        for (const auto& item : group.Items)
            if (item->Name == name) return item;
    return nullptr;
}

std::vector<std::shared_ptr<ContentGroupItemUIModel>> ContentUIModel::GetAllItems() const {
    std::vector<std::shared_ptr<ContentGroupItemUIModel>> items;
    for (const ContentGroupUIModel& group : Groups)
        items.insert(items.end(), group.Items.begin(), group.Items.end());
    return items;
}

}  // namespace lh
