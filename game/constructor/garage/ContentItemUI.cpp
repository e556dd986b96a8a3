/*
 * Shows one item from its settings and model, and decides whether a press scrolls the list, takes
 * a part out or taps a skin. The sensor drives it: a press on an item that can be taken out
 * creates a floating picture, and that picture doubles as the mark that the pull is still open.
 * Each drag then moves the picture, drops it in favour of scrolling, or raises OnItemSelect and
 * locks the sensor. Initialize fills the fixed parts of the view, UpdateView those that change
 * with the model.
 */
#include "game/constructor/garage/ContentItemUI.h"

#include <cmath>

#include "engine/base/Str.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/constructor/ContentGroupItemUISettings.h"
#include "game/constructor/garage/ContentGroupItemUIModel.h"
#include "game/constructor/garage/ContentItemSensor.h"
#include "game/constructor/garage/SelectedItemImage.h"

namespace lh {

void ContentItemUI::SetParts(const Parts& parts) {
    _parts = parts;
    if (Button* buy = _parts.buy.Get()) buy->OnClick.Add([this] { OnBuy(this); });
    if (IsActiveAndEnabled()) OnEnable();
}

void ContentItemUI::OnEnable() {
    ContentItemSensor* sensor = _parts.sensor.Get();
    // SetParts may call this on an item that is already enabled; the flag keeps the handlers from
    // being added twice.
    if (!sensor || _wired) return;
    sensor->OnDown.Add(this, &ContentItemUI::SensorDown);
    sensor->OnSensorDrag.Add(this, &ContentItemUI::SensorDrag);
    sensor->OnUp.Add(this, &ContentItemUI::SensorUp);
    sensor->OnClick.Add(this, &ContentItemUI::SensorClick);
    _wired = true;
}

void ContentItemUI::OnDisable() {
    // An item disabled in the middle of a pull gets no release event through the sensor, so its
    // picture has to go now.
    DropFloatingPicture();
    if (ContentItemSensor* sensor = _parts.sensor.Get()) {
        sensor->OnDown.RemoveTarget(this);
        sensor->OnSensorDrag.RemoveTarget(this);
        sensor->OnUp.RemoveTarget(this);
        sensor->OnClick.RemoveTarget(this);
    }
    _wired = false;
}

void ContentItemUI::Initialize(const ContentGroupItemUISettings& settings) {
    _itemSettings = &settings;
    _itemName = settings.Name;
    if (Text* name = _parts.name.Get()) name->text = settings.Name;
    if (Image* bar = _parts.parameterValue.Get()) bar->fillAmount = settings.NormalizedParameterValue;
    if (GameObject* view = _parts.countView.Get()) view->SetActive(settings.IsHaveCount);
    if (GameObject* view = _parts.parameterView.Get()) view->SetActive(settings.IsHaveParameter);
    if (GameObject* view = _parts.bonusParent.Get()) view->SetActive(settings.BonusCoins > 0);
    if (Text* bonus = _parts.bonus.Get()) bonus->text = Cat("+", settings.BonusCoins);
    if (GameObject* view = _parts.selectView.Get()) view->SetActive(false);
}

void ContentItemUI::SetIcon(const Texture& icon) {
    _iconTexture = icon;
    Image* image = _parts.icon.Get();
    // An empty texture is still stored, but the image keeps its present look.
    if (!image || icon.Empty()) return;
    image->sprite = icon;
    image->preserveAspect = true;
    image->color = Color::White();
}

void ContentItemUI::UpdateView(std::shared_ptr<ContentGroupItemUIModel> model) {
    _itemModel = std::move(model);
    UpdateView();
}

void ContentItemUI::UpdateView() {
    const ContentGroupItemUIModel* model = _itemModel.get();
    if (!model) return;
    if (Text* price = _parts.price.Get()) price->text = Cat(model->Price);
    if (Button* buy = _parts.buy.Get()) {
        // Hidden removes the button altogether, while NotInteractable leaves it and its price in
        // sight but not pressable.
        buy->gameObject().SetActive(model->BuyButtonState != ItemBuyButtonState::Hidden);
        buy->interactable = model->BuyButtonState == ItemBuyButtonState::Interactable;
    }
    if (GameObject* view = _parts.notActiveView.Get()) view->SetActive(model->CurrentCount() == 0);
    if (Text* count = _parts.count.Get()) count->text = Cat(model->CurrentCount());
    if (GameObject* view = _parts.selectView.Get()) view->SetActive(model->IsSelected);
}

bool ContentItemUI::IsDraggable() const {
    // An item without settings counts as draggable.
    return !_itemSettings || _itemSettings->IsDraggable;
}

bool ContentItemUI::CanTakeOut() const {
    return IsDraggable() && _itemModel && _itemModel->CurrentCount() > 0;
}

void ContentItemUI::SensorDown(Vec2 /*point*/) {
    // Clears a picture left from an earlier press, so there is never more than one.
    DropFloatingPicture();
    // Nothing is left to take out of an item whose pieces are all mounted: it shows its price.
    if (!CanTakeOut()) return;
    GameObject* go = scene().CreateGameObject("SelectedItemImage", &transform());
    auto* rect = go->AddComponent<RectTransform>();
    const RectTransform* iconRect = _parts.iconParent.Get();
    // The picture takes the size of the icon frame, or 120 by 120 without one.
    rect->sizeDelta = iconRect ? iconRect->sizeDelta : Vec2{120, 120};
    auto* image = go->AddComponent<Image>();
    image->color = Color::White().WithAlpha(0.6f);
    image->shape = ImageShape::RoundedRect;
    // Keeps the picture from taking pointer hits meant for what lies under it.
    image->raycastTarget = false;
    auto* picture = go->AddComponent<SelectedItemImage>();
    picture->SetPosition({0, 0});
    picture->SetIcon(_iconTexture);
    _selectedItemImage = picture;
}

// With the limits at 90 and 20, an offset of (30, 5) moves the picture and (10, 25) gives the
// press to the list. At (25, 30) the sideways part is already past 20, so the pull stays open, and
// (95, 40) takes the item out.
void ContentItemUI::SensorDrag(Vec2 offset) {
    SelectedItemImage* picture = _selectedItemImage.Get();
    // Once the picture is dropped, the remaining moves of this press end here, so a scroll cannot
    // turn into a pull and an item is not taken out twice.
    if (!IsDraggable() || !picture) return;
    // Only the distance counts, so a pull to the left works like one to the right.
    const float dx = std::fabs(offset.x);
    const float dy = std::fabs(offset.y);
    if (dy >= _shiftToDeselect && dx < _shiftToDeselect) {
        // The finger is scrolling the list: this press can no longer take the item out.
        DropFloatingPicture();
        return;
    }
    if (dx < _shiftToSelect) {
        picture->SetShiftPosition(offset);
        return;
    }
    DropFloatingPicture();
    // Checked again because the free count may have changed since the press.
    if (!CanTakeOut()) return;
    OnItemSelect(this, offset);
    // The sensor looks at the lock as soon as this handler returns, so the move that took the item
    // out no longer scrolls the list.
    if (ContentItemSensor* sensor = _parts.sensor.Get()) sensor->LockDrag();
}

void ContentItemUI::SensorUp(Vec2 /*point*/) {
    if (IsDraggable()) DropFloatingPicture();
}

void ContentItemUI::SensorClick() {
    // A draggable item answers to the pull alone, so a tap on it raises nothing.
    if (!IsDraggable()) OnItemClick(this);
}

void ContentItemUI::DropFloatingPicture() {
    if (SelectedItemImage* picture = _selectedItemImage.Get()) scene().Destroy(&picture->gameObject());
    _selectedItemImage.Reset();
}

}  // namespace lh
