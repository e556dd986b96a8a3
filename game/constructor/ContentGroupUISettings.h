#pragma once
// One tab of the parts catalogue: the items of one part kind.
#include <string>
#include <vector>

#include "game/constructor/ContentGroupItemUISettings.h"
#include "game/constructor/PartType.h"

namespace lh {

class FieldReader;

struct ContentGroupUISettings {
    std::string Name;
    std::string Description;
    lh::PartType PartType = lh::PartType::Body;
    std::vector<ContentGroupItemUISettings> Items;
    // Toggle-mode groups hold skins ("Stickers", "Cargo").
    bool IsToggleMode = false;
};

// Reads the fields of a settings file (keys named like the fields).
void ReadFields(const FieldReader& f, ContentGroupUISettings& s);

}  // namespace lh
