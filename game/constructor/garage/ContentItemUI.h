#pragma once
// One item of the parts panel: its picture, name, available count, price button, parameter
// bar, bonus and selection mark, and the gesture that takes a part out of the panel (a
// sideways pull of _shiftToSelect pixels; a vertical drag of _shiftToDeselect first scrolls
// the list instead) or taps a skin.
#include <memory>
#include <string>

#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/render/Texture.h"

namespace lh {

class Button;
class ContentGroupItemUIModel;
class ContentItemSensor;
class GameObject;
class Image;
class RectTransform;
class SelectedItemImage;
class Text;
struct ContentGroupItemUISettings;

class ContentItemUI : public Component {
public:
    // The pieces the scene builds for the item.
    struct Parts {
        Ref<RectTransform> iconParent;
        Ref<Image> icon;
        Ref<Text> name;
        Ref<GameObject> countView;
        Ref<Text> count;
        Ref<GameObject> notActiveView;
        Ref<ContentItemSensor> sensor;
        Ref<Button> buy;
        Ref<Text> price;
        Ref<GameObject> parameterView;
        Ref<Image> parameterValue;
        Ref<GameObject> selectView;
        Ref<GameObject> bonusParent;
        Ref<Text> bonus;
    };

    // Screen pixels.
    float _shiftToSelect = 90;
    float _shiftToDeselect = 20;

    // Taken out, with the screen offset of the pull.
    Event<ContentItemUI*, Vec2> OnItemSelect;
    // A tap on an item that is not dragged out (a skin).
    Event<ContentItemUI*> OnItemClick;
    Event<ContentItemUI*> OnBuy;

    void SetParts(const Parts& parts);
    // Shows the catalogue item: its name, bar, count and bonus views.
    void Initialize(const ContentGroupItemUISettings& settings);
    // Shows the item's picture (an empty texture keeps the plain shape).
    void SetIcon(const Texture& icon);
    const ContentGroupItemUISettings* Settings() const { return _itemSettings; }
    void UpdateView(std::shared_ptr<ContentGroupItemUIModel> model);
    // Shows the stored model again.
    void UpdateView();

    const std::string& Name() const { return _itemName; }
    const std::shared_ptr<ContentGroupItemUIModel>& ItemModel() const { return _itemModel; }
    bool IsDraggable() const;
    // The floating picture while a pull is under way; null otherwise.
    SelectedItemImage* FloatingPicture() const { return _selectedItemImage.Get(); }
    const Parts& GetParts() const { return _parts; }
    // The item's picture (empty when it has none).
    const Texture& Icon() const { return _iconTexture; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void SensorDown(Vec2 point);
    void SensorDrag(Vec2 offset);
    void SensorUp(Vec2 point);
    void SensorClick();
    // A draggable item with a piece left to mount.
    bool CanTakeOut() const;
    void DropFloatingPicture();

    Parts _parts;
    Texture _iconTexture;
    Ref<SelectedItemImage> _selectedItemImage;
    std::string _itemName;
    std::shared_ptr<ContentGroupItemUIModel> _itemModel;
    const ContentGroupItemUISettings* _itemSettings = nullptr;
    bool _wired = false;
};

}  // namespace lh
