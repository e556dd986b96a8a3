#pragma once
// Draws the pictures of the parts panel's items at the scene's first frame (the renderer may
// not exist yet while the scene is built): each item's icon template, else its part's garage
// template, else its skin's template, drawn once by a camera of its own far from the garage.
// Without a renderer (headless runs) the items keep their plain shapes.
#include "engine/core/Component.h"
#include "engine/render/Texture.h"
#include "game/constructor/PartType.h"

namespace lh {

class Prefab;
struct ContentGroupItemUISettings;
struct SkinsSettings;
struct VehiclePartsFactorySettings;

class ItemPictures : public Component {
public:
    // Both may be null; they must outlive the component.
    void SetCatalogues(const VehiclePartsFactorySettings* parts, const SkinsSettings* skins);
    // The picture of one catalogue item of a kind; empty when it has none or nothing can draw.
    Texture Picture(PartType kind, const ContentGroupItemUISettings& item);

protected:
    // Gives every item of every group of the scene its picture.
    void Start() override;

private:
    Texture Draw(const Prefab& prefab);

    const VehiclePartsFactorySettings* _parts = nullptr;
    const SkinsSettings* _skins = nullptr;
};

}  // namespace lh
