/*
 * Turns a gift template into a component on a new scene object. The template's Type picks the
 * class, the two pictures are loaded, and the gift then reads the fields of its own kind. The
 * object is created before the file is read, so a failure has to destroy it again.
 */
#include "game/rewards/LevelGiftFactory.h"

#include <string>

#include "engine/base/Str.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/resources/Settings.h"
#include "game/rewards/FortunaWheelGift.h"
#include "game/rewards/ItemIcon.h"
#include "game/rewards/NewWheelGift.h"
#include "game/rewards/PlusCoinsGift.h"
#include "game/rewards/X2CoinsGift.h"

namespace lh {
namespace {

// A new kind of gift needs a line here; the text must match the template's Type exactly, including
// case.
LevelGift* AddGift(GameObject& go, const std::string& type) {
    if (type == "PlusCoinsGift") return go.AddComponent<PlusCoinsGift>();
    if (type == "X2CoinsGift") return go.AddComponent<X2CoinsGift>();
    if (type == "FortunaWheelGift") return go.AddComponent<FortunaWheelGift>();
    if (type == "NewWheelGift") return go.AddComponent<NewWheelGift>();
    return nullptr;
}

}  // namespace

LevelGift* LevelGiftFactory::Create(Scene& scene, Resources& resources, std::string_view path) {
    LevelGift* gift = nullptr;
    GameObject* go = scene.CreateGameObject(Cat("Gift ", path));
    const bool read = ReadSettingsFile(resources, path, [&](const FieldReader& f) {
        std::string type, smallIcon, bigImage;
        f.Read("Type", type);
        gift = AddGift(*go, type);
        if (!gift) {
            Log::Warning(Cat("Gift template ", path, ": unknown kind of gift '", type, "'"));
            return;
        }
        f.Read("_smallIcon", smallIcon);
        f.Read("_bigImage", bigImage);
        // A template that leaves out a picture gives an empty path, and so an empty texture
        // instead of a failure.
        gift->SetPictures(ItemIcon::LoadPicture(&resources, smallIcon),
                          ItemIcon::LoadPicture(&resources, bigImage));
        gift->ReadTemplate(f);
    });
    // Both are checked because a file can be read well and still name an unknown kind, which
    // leaves the gift null.
    if (read && gift) return gift;
    scene.Destroy(go);
    return nullptr;
}

}  // namespace lh
