/*
 * Puts a picture into an interface image; stored PNG bytes are decoded first and then take the
 * same path as a picture in memory, whose empty check also covers a failed decode.
 */
#include "game/constructor/garage/IconPicture.h"

#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "game/constructor/IconModel.h"

namespace lh {

bool ShowIcon(Image& image, const IconModel* icon) {
    return icon && !icon->Data.empty() && ShowPicture(image, DecodePng(icon->Data));
}

bool ShowPicture(Image& image, const Texture& picture) {
    if (picture.Empty()) return false;
    image.sprite = picture;
    image.preserveAspect = true;
    image.color = Color::White();
    return true;
}

}  // namespace lh
