/*
 * Forwards clicks on the blueprint's sensor and delete button as its own events, passing itself so
 * that a listener can read Index(). The click handlers are attached only while the component is
 * enabled, and `_wired` records that. The references to its parts may be empty, and each use
 * checks them.
 */
#include "game/constructor/garage/VehicleBlueprintUI.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/constructor/VehicleGarageModel.h"
#include "game/constructor/garage/ContentItemSensor.h"
#include "game/constructor/garage/IconPicture.h"

namespace lh {

void VehicleBlueprintUI::SetParts(const Parts& parts) {
    // The old parts are unhooked before they are overwritten; afterwards they could no longer be
    // reached and would keep calling this object.
    OnDisable();
    _parts = parts;
    // An inactive blueprint is left unwired here, and its next OnEnable attaches the handlers.
    if (IsActiveAndEnabled()) OnEnable();
}

void VehicleBlueprintUI::OnEnable() {
    // SetParts may already have wired the parts, and a second subscription would report each click
    // twice.
    if (_wired) return;
    if (ContentItemSensor* sensor = _parts.sensor.Get())
        sensor->OnClick.Add(this, &VehicleBlueprintUI::Clicked);
    if (Button* button = _parts.deleteButton.Get())
        button->OnClick.Add(this, &VehicleBlueprintUI::DeleteClicked);
    _wired = true;
}

void VehicleBlueprintUI::OnDisable() {
    if (ContentItemSensor* sensor = _parts.sensor.Get()) sensor->OnClick.RemoveTarget(this);
    if (Button* button = _parts.deleteButton.Get()) button->OnClick.RemoveTarget(this);
    _wired = false;
}

void VehicleBlueprintUI::Init(int index, const VehicleGarageModel& vehicleModel, bool canDelete) {
    _index = index;
    if (Text* name = _parts.name.Get()) name->text = vehicleModel.VehicleName;
    if (Button* button = _parts.deleteButton.Get()) button->gameObject().SetActive(canDelete);
    if (Image* icon = _parts.icon.Get()) ShowIcon(*icon, vehicleModel.Icon.get());
}

void VehicleBlueprintUI::Select(bool selected) {
    if (GameObject* view = _parts.selectView.Get()) view->SetActive(selected);
}

void VehicleBlueprintUI::Clicked() {
    OnIconTouch(this);
}

void VehicleBlueprintUI::DeleteClicked() {
    OnDeleteTouch(this);
}

}  // namespace lh
