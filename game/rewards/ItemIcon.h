#pragma once
// The picture of a catalogue item, for the rewards that give one.
#include <string_view>

#include "engine/render/Texture.h"
#include "game/constructor/PartType.h"

namespace lh {

class Resources;
struct ContentGroupItemUISettings;

class ItemIcon {
public:
    // The item's icon picture (its icon template, a PNG resource), else the rewards' picture of
    // its part kind; empty without an item or resources, or when no picture can be read.
    static Texture Load(Resources* resources, const ContentGroupItemUISettings* item, PartType partType);
    // A PNG resource; empty (logged by the resources) when it cannot be read.
    static Texture LoadPicture(Resources* resources, std::string_view path);
};

}  // namespace lh
