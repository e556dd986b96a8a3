#pragma once
// One panel of the parts catalogue; the first panel of the constructor settings is the catalogue.
#include <string>
#include <vector>

#include "game/constructor/ContentGroupUISettings.h"
#include "game/constructor/PartType.h"

namespace lh {

class FieldReader;
class InventoryModel;

struct ContentUISettings {
    // The garage panel is "Inventory".
    std::string Name;
    std::vector<ContentGroupUISettings> Groups;

    // The first group of that kind, then its first item of that name; null if either is missing.
    const ContentGroupItemUISettings* GetItem(lh::PartType partType, const std::string& item) const;
    // The first item of that name in any group, groups in order; null if none.
    const ContentGroupItemUISettings* GetItem(const std::string& name) const;
    // In the first group of that kind, the cheapest priced item the inventory does not own
    // (the earliest of equal prices); null if there is none.
    const ContentGroupItemUISettings* GetCheapestNotOwnedItem(lh::PartType partType,
                                                              const InventoryModel& inventory) const;

private:
    const ContentGroupUISettings* FindGroup(lh::PartType partType) const;
};

// Reads the fields of a settings file (keys named like the fields).
void ReadFields(const FieldReader& f, ContentUISettings& s);

}  // namespace lh
