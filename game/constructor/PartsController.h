#pragma once
// The garage's owner of part selection and deletion: carries out the parts' destroy requests
// (a part leaves with everything mounted on it) and keeps one part selected at a time.
#include <vector>

#include "engine/core/Event.h"
#include "engine/di/IDisposable.h"
#include "engine/di/IInitializable.h"

namespace lh {

class IVehiclePart;
class IVehiclePartFactory;

class PartsController : public IInitializable, public IDisposable {
public:
    // `toInventoryClicked` is the bottom panel's to-inventory button click (may be null); both
    // must outlive the controller.
    PartsController(IVehiclePartFactory& partsFactory, Event<>* toInventoryClicked);
    ~PartsController() override;

    // Raised with the part and its new selection state.
    Event<IVehiclePart*, bool>& OnPartSelected() { return _onPartSelected; }
    IVehiclePart* SelectedPart() const { return _selectedPart; }

    void Initialize() override;
    void Dispose() override;
    // The to-inventory button: deletes the selected part, if any, and clears the selection.
    void DeleteSelectedPart();

private:
    void PartCreated(IVehiclePart* part);
    void PartDestroyed(IVehiclePart* part);
    void PartRequestedDestroy(IVehiclePart* part);
    void PartSelectionChanged(IVehiclePart* part, bool isSelected);
    // Deletes the part after the parts mounted on it, depth-first in socket order.
    void DeletePart(IVehiclePart* part);

    Event<IVehiclePart*, bool> _onPartSelected;
    IVehiclePartFactory& _partsFactory;
    Event<>* _toInventoryClicked;
    std::vector<IVehiclePart*> _parts;
    IVehiclePart* _selectedPart = nullptr;
    Event<>::Id _toInventoryHandler = 0;
    bool _following = false;
};

}  // namespace lh
