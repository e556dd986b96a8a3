#pragma once
// Settings asset mapping a skin name to what is shown for it.
#include <string>
#include <vector>

#include "game/constructor/PartType.h"
#include "game/progress/SkinGroupSettings.h"

namespace lh {

class FieldReader;

struct SkinsSettings {
    std::vector<SkinGroupSettings> SkinGroups;

    // The first skin of that exact name in the first group of that kind; null when there is no
    // such group or skin.
    const SkinSettings* GetSkinSettings(PartType partType, const std::string& skinName) const;
};

// Reads the fields of a settings file (keys named like the fields).
void ReadFields(const FieldReader& f, SkinsSettings& s);

}  // namespace lh
