#pragma once
// The garage's list of blueprints (a drop-down panel): an item per blueprint made from the item
// template, the current one marked; touching another raises its selection, its delete button
// the delete request.
#include <functional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/constructor/garage/DropDownListUI.h"

namespace lh {

class GameObject;
class GarageModel;
class Transform;
class VehicleBlueprintUI;

class ConstructorGarageUI : public DropDownListUI {
public:
    // Makes one blueprint item under the parent (the item template).
    using ItemTemplate = std::function<VehicleBlueprintUI*(Transform& parent)>;

    Event<int> OnSelectBlueprint;
    Event<int> OnDeleteBlueprint;
    Event<> OnViewUpdated;

    void SetParts(Transform* blueprintsParent, ItemTemplate itemTemplate);
    // Rebuilds the list from the garage.
    void UpdateView(GarageModel& model);
    const std::vector<Ref<VehicleBlueprintUI>>& Blueprints() const { return _blueprints; }

private:
    void Touched(VehicleBlueprintUI* item);
    void DeleteTouched(VehicleBlueprintUI* item);

    Ref<GameObject> _blueprintsParent;
    ItemTemplate _itemTemplate;
    std::vector<Ref<VehicleBlueprintUI>> _blueprints;
    int _selectedBlueprintIndex = 0;
};

}  // namespace lh
