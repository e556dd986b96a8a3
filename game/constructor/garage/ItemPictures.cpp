/*
 * Once the scene starts, each panel item with settings gets a texture made by instantiating its
 * prefab, framing the visible shapes with a temporary camera and rendering once. Picture chooses
 * the prefab and Draw does the rendering. The copy and the camera live only for one Draw call, so
 * every picture can use the same spot. Any failure on the way ends in an empty texture.
 */
#include "game/constructor/garage/ItemPictures.h"

#include <algorithm>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/resources/Prefab.h"
#include "engine/resources/Resources.h"
#include "game/constructor/ContentGroupItemUISettings.h"
#include "game/constructor/VehiclePartsFactorySettings.h"
#include "game/constructor/garage/ContentGroupUI.h"
#include "game/constructor/garage/ContentItemUI.h"
#include "game/constructor/garage/ShapeBounds.h"
#include "game/progress/SkinsSettings.h"

namespace lh {
namespace {
// Far from the garage, where no other camera looks.
constexpr Vec3 kStudio{1000, 1000, 0};
constexpr int kPictureSize = 160;
}  // namespace

void ItemPictures::SetCatalogues(const VehiclePartsFactorySettings* parts, const SkinsSettings* skins) {
    _parts = parts;
    _skins = skins;
}

void ItemPictures::Start() {
    for (ContentGroupUI* group : scene().FindObjectsOfType<ContentGroupUI>(true))
        for (const auto& [name, item] : group->Items())
            if (item && item->Settings()) item->SetIcon(Picture(group->PartType(), *item->Settings()));
}

Texture ItemPictures::Picture(PartType kind, const ContentGroupItemUISettings& item) {
    // Checked before any prefab is loaded, so a run without a renderer does no work here.
    if (!scene().System<RenderSystem>().renderer()) return {};
    Resources* resources = engine().GetService<Resources>();
    // A named icon template is final: if it cannot be loaded the picture is empty, and the garage
    // and skin templates are not tried.
    if (!item.IconTemplate.empty()) {
        std::shared_ptr<const Prefab> icon = resources ? resources->LoadPrefab(item.IconTemplate) : nullptr;
        return icon ? Draw(*icon) : Texture{};
    }
    if (const VehiclePartTemplate* part = _parts ? _parts->GetGarageTemplate(kind, item.Name) : nullptr)
        return Draw(part->Prefab());
    const SkinSettings* skin = _skins ? _skins->GetSkinSettings(kind, item.Name) : nullptr;
    if (!skin || skin->Template.empty() || !resources) return {};
    std::shared_ptr<const Prefab> prefab = resources->LoadPrefab(skin->Template);
    return prefab ? Draw(*prefab) : Texture{};
}

Texture ItemPictures::Draw(const Prefab& prefab) {
    GameObject* copy = Instantiate(prefab, scene(), nullptr, kStudio);
    if (!copy) return {};
    Texture picture;
    Vec2 lo, hi;
    // Measured in world space, because the camera is placed in world coordinates. A copy without
    // visible shapes skips the camera and leaves the picture empty.
    if (ShapeBounds(*copy, nullptr, lo, hi)) {
        GameObject* cameraObject = scene().CreateGameObject("ItemPictureCamera");
        const Vec2 centre = (lo + hi) * 0.5f;
        cameraObject->transform().SetPosition({centre.x, centre.y, -10});
        auto* camera = cameraObject->AddComponent<Camera>();
        // The target is square, so sizing the view by the longer side fits both: shapes 2 wide and
        // 1 high give 2 * 0.58 + 0.05 = 1.21, half of a view 2.42 units high.
        camera->targetTexture = std::make_shared<RenderTexture>(kPictureSize, kPictureSize);
        camera->backgroundColor = Color::Clear();
        // A little margin around the shapes.
        camera->orthographicSize = std::max(hi.x - lo.x, hi.y - lo.y) * 0.58f + 0.05f;
        // Rendering is requested directly instead of waiting for the frame, so the result can be
        // read and both objects destroyed before returning.
        scene().System<RenderSystem>().RenderCamera(*camera);
        picture = camera->targetTexture->ToTexture();
        scene().Destroy(cameraObject);
    }
    scene().Destroy(copy);
    return picture;
}

}  // namespace lh
