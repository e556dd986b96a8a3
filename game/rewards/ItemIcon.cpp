#include "game/rewards/ItemIcon.h"

#include <string>
#include <vector>

#include "engine/resources/Resources.h"
#include "game/constructor/ContentGroupItemUISettings.h"

namespace lh {

Texture ItemIcon::Load(Resources* resources, const ContentGroupItemUISettings* item) {
    if (!item || item->IconTemplate.empty()) return {};
    return LoadPicture(resources, item->IconTemplate);
}

Texture ItemIcon::LoadPicture(Resources* resources, std::string_view path) {
    std::string bytes;
    if (!resources || path.empty() || !resources->LoadText(path, bytes)) return {};
    return Texture::FromPng(std::vector<uint8_t>(bytes.begin(), bytes.end()));
}

}  // namespace lh
