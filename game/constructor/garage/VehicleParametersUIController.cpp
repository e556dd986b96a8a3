/*
 * Recomputes a vehicle's parameter bars in full whenever a socket connection changes. One flag
 * guards the subscription, so a second Initialize or Dispose does nothing and the destructor may
 * follow an explicit Dispose. Initialize fills no bars itself: they wait for the first change or a
 * direct UpdateBars call.
 */
#include "game/constructor/garage/VehicleParametersUIController.h"

#include <algorithm>

#include "game/constructor/ContentUISettings.h"
#include "game/constructor/IVehiclePart.h"
#include "game/constructor/PartSocketsSystem.h"
#include "game/constructor/garage/VehicleParametersUI.h"

namespace lh {

VehicleParametersUIController::VehicleParametersUIController(VehicleParametersUI& vehicleParametersUI,
                                                             const std::vector<ContentUISettings>& contents,
                                                             PartSocketsSystem& partSocketsSystem)
    : _vehicleParametersUI(vehicleParametersUI), _contents(contents), _partSocketsSystem(partSocketsSystem) {}

VehicleParametersUIController::~VehicleParametersUIController() {
    Dispose();
}

void VehicleParametersUIController::Initialize() {
    if (_following) return;
    _partSocketsSystem.OnSocketConnectionChanged().Add(this, &VehicleParametersUIController::SocketChanged);
    _following = true;
}

void VehicleParametersUIController::Dispose() {
    if (!_following) return;
    _partSocketsSystem.OnSocketConnectionChanged().Remove(this,
                                                          &VehicleParametersUIController::SocketChanged);
    _following = false;
}

void VehicleParametersUIController::SocketChanged(VehiclePartSocket* /*socket*/,
                                                  VehiclePartConnector* /*connector*/) {
    UpdateBars();
}

void VehicleParametersUIController::UpdateBars() {
    // A kind whose last part is gone gets no SetPartValue call below, so without this reset its
    // bar would keep the old value.
    _vehicleParametersUI.ResetValues();
    _partsValues.clear();
    // Just the first settings entry is consulted; without one, the parts all count as 0.
    const ContentUISettings* catalogue = _contents.empty() ? nullptr : &_contents.front();
    if (const std::vector<IVehiclePart*>* parts = _partSocketsSystem.GetAllParts()) {
        for (const IVehiclePart* part : *parts) {
            const ContentGroupItemUISettings* item =
                catalogue ? catalogue->GetItem(part->Type(), part->PartName()) : nullptr;
            const float value = item ? item->NormalizedParameterValue : 0;
            // A new map entry starts at 0, so values 0.4 and 0.7 of one kind give 0.7, and a part
            // missing from the catalogue still gives its kind an entry.
            float& best = _partsValues[part->Type()];
            best = std::max(best, value);
        }
    }
    for (const auto& [kind, value] : _partsValues) _vehicleParametersUI.SetPartValue(kind, value);
}

}  // namespace lh
