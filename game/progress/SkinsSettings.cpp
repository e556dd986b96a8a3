/*
 * Finds a skin by part kind and exact name in the groups read from settings.
 */
#include "game/progress/SkinsSettings.h"

#include "engine/resources/FieldReader.h"

namespace lh {

const SkinSettings* SkinsSettings::GetSkinSettings(PartType partType, const std::string& skinName) const {
    for (const SkinGroupSettings& group : SkinGroups) {
        if (group.PartType != partType) continue;
        for (const SkinSettings& skin : group.Skins)
            if (skin.SkinName == skinName) return &skin;
        // Stops here even when a later group of the same kind holds the name, so skins of one kind
        // belong in one group.
        return nullptr;
    }
    return nullptr;
}

void ReadFields(const FieldReader& f, SkinsSettings& s) {
    f.Read("SkinGroups", s.SkinGroups);
}

}  // namespace lh
