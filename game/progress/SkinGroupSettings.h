#pragma once
// The skins of one part kind.
#include <vector>

#include "game/constructor/PartType.h"
#include "game/progress/SkinSettings.h"

namespace lh {

class FieldReader;

struct SkinGroupSettings {
    lh::PartType PartType = lh::PartType::Sticker;
    std::vector<SkinSettings> Skins;
};

// Reads the fields of a settings file (keys named like the fields).
void ReadFields(const FieldReader& f, SkinGroupSettings& s);

}  // namespace lh
