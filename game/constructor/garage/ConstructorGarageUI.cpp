/*
 * Builds the garage's blueprint list from the model and turns touches on its items into selection
 * and delete events carrying the blueprint's index. The model is not changed here: listeners act
 * on the events, and UpdateView must be called again to show a changed garage.
 */
#include "game/constructor/garage/ConstructorGarageUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/constructor/GarageModel.h"
#include "game/constructor/garage/VehicleBlueprintUI.h"

namespace lh {

void ConstructorGarageUI::SetParts(Transform* blueprintsParent, ItemTemplate itemTemplate) {
    _blueprintsParent = blueprintsParent ? &blueprintsParent->gameObject() : nullptr;
    _itemTemplate = std::move(itemTemplate);
}

void ConstructorGarageUI::UpdateView(GarageModel& model) {
    for (const Ref<VehicleBlueprintUI>& item : _blueprints) {
        if (!item) continue;
        // The old items stop reporting and are hidden before they are destroyed, so none can send
        // an index from the old list.
        item->OnIconTouch.RemoveTarget(this);
        item->OnDeleteTouch.RemoveTarget(this);
        item->gameObject().SetActive(false);
        scene().Destroy(&item->gameObject());
    }
    _blueprints.clear();
    if (_itemTemplate && _blueprintsParent) {
        for (int i = 0; i < model.Count(); ++i) {
            VehicleBlueprintUI* item = _itemTemplate(_blueprintsParent->transform());
            if (!item || !model.VehicleGarageModels[i]) continue;
            // The item keeps the model's index, not its place in the list: if entry 1 is null,
            // entry 2 still reports 2.
            item->Init(i, *model.VehicleGarageModels[i], model.CanDelete(i));
            item->Select(i == model.CurrentVehicleIndex);
            item->OnIconTouch.Add(this, &ConstructorGarageUI::Touched);
            item->OnDeleteTouch.Add(this, &ConstructorGarageUI::DeleteTouched);
            _blueprints.emplace_back(item);
        }
    }
    _selectedBlueprintIndex = model.CurrentVehicleIndex;
    // Raised last, so listeners see the finished list and selection.
    OnViewUpdated();
}

void ConstructorGarageUI::Touched(VehicleBlueprintUI* item) {
    const int k = item->Index();
    // Touching the blueprint already selected raises nothing.
    if (k == _selectedBlueprintIndex) return;
    for (const Ref<VehicleBlueprintUI>& other : _blueprints)
        if (other) other->Select(other.Get() == item);
    _selectedBlueprintIndex = k;
    // The marks and the index are updated first, so a listener may rebuild the list from here;
    // `item` is not used afterwards.
    OnSelectBlueprint(k);
}

void ConstructorGarageUI::DeleteTouched(VehicleBlueprintUI* item) {
    OnDeleteBlueprint(item->Index());
}

}  // namespace lh
