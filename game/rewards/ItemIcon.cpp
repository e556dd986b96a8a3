/*
 * Chooses a reward's picture: the item's own icon template first, otherwise a path built from the
 * name of its part kind.
 */
#include "game/rewards/ItemIcon.h"

#include <cctype>
#include <string>
#include <vector>

#include "engine/base/Str.h"
#include "engine/resources/Resources.h"
#include "game/constructor/ContentGroupItemUISettings.h"
#include "game/constructor/PartTypeNames.h"

namespace lh {

Texture ItemIcon::Load(Resources* resources, const ContentGroupItemUISettings* item, PartType partType) {
    if (!item) return {};
    // A named template is final: if it cannot be read, the kind's picture is not tried.
    if (!item->IconTemplate.empty()) return LoadPicture(resources, item->IconTemplate);
    for (const auto& n : PartTypeNames())
        if (n.value == partType) {
            std::string kind(n.name);
            // The cast matters because tolower is undefined for negative char values. A kind named
            // "Wheel" would become pictures/rewards/item_wheel.png.
            for (char& c : kind) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            return LoadPicture(resources, Cat("pictures/rewards/item_", kind, ".png"));
        }
    return {};
}

Texture ItemIcon::LoadPicture(Resources* resources, std::string_view path) {
    if (!resources || path.empty()) return {};
    return resources->LoadPicture(path);
}

}  // namespace lh
