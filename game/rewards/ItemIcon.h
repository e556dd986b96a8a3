#pragma once
// The picture of a catalogue item, for the rewards that give one.
#include "engine/render/Texture.h"

namespace lh {

class Resources;
struct ContentGroupItemUISettings;

class ItemIcon {
public:
    // The item's icon picture (its icon template, a PNG resource); empty without an item, a
    // template or resources, or when the picture cannot be read.
    static Texture Load(Resources* resources, const ContentGroupItemUISettings* item);
    // A PNG resource; empty (logged by the resources) when it cannot be read.
    static Texture LoadPicture(Resources* resources, std::string_view path);
};

}  // namespace lh
