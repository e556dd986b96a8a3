/*
 * Looks items up in the catalogue by linear search, and picks the next item worth offering by
 * comparing prices with the player's inventory. The results point into Groups, so they hold only
 * while those vectors are left unchanged.
 */
#include "game/constructor/ContentUISettings.h"

#include "engine/resources/FieldReader.h"
#include "game/constructor/InventoryModel.h"

namespace lh {

const ContentGroupUISettings* ContentUISettings::FindGroup(lh::PartType partType) const {
    // A second group of the same kind is never reached through this search; its items are found
    // only by the lookup by name alone.
    for (const ContentGroupUISettings& g : Groups)
        if (g.PartType == partType) return &g;
    return nullptr;
}

const ContentGroupItemUISettings* ContentUISettings::GetItem(lh::PartType partType,
                                                             const std::string& item) const {
    const ContentGroupUISettings* group = FindGroup(partType);
    if (!group) return nullptr;
    for (const ContentGroupItemUISettings& i : group->Items)
        if (i.Name == item) return &i;
    return nullptr;
}

const ContentGroupItemUISettings* ContentUISettings::GetItem(const std::string& name) const {
    for (const ContentGroupUISettings& g : Groups)
        for (const ContentGroupItemUISettings& i : g.Items)
            if (i.Name == name) return &i;
    return nullptr;
}

const ContentGroupItemUISettings* ContentUISettings::GetCheapestNotOwnedItem(
    lh::PartType partType, const InventoryModel& inventory) const {
    const ContentGroupUISettings* group = FindGroup(partType);
    if (!group) return nullptr;
    const ContentGroupItemUISettings* cheapest = nullptr;
    for (const ContentGroupItemUISettings& i : group->Items) {
        // Items priced 0 or less do not count as purchasable, and would otherwise always win as
        // the cheapest.
        if (i.Price <= 0 || inventory.IsOwned(i.Name)) continue;
        // The strict comparison keeps the earlier of equal prices: unowned items at 300, 200 and
        // 200 give the second one.
        if (!cheapest || i.Price < cheapest->Price) cheapest = &i;
    }
    return cheapest;
}

void ReadFields(const FieldReader& f, ContentUISettings& s) {
    f.Read("Name", s.Name);
    f.Read("Groups", s.Groups);
}

}  // namespace lh
