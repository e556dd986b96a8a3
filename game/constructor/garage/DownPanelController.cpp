/*
 * Keeps the bottom panel's buttons in step with the vehicle by listening to part selection, socket
 * changes, blueprint choice and view updates. The last three lead to one full check of the
 * sockets, while part selection sets its button directly from the event. Initialize starts the
 * listening and Dispose ends it, with one flag keeping the two paired.
 */
#include "game/constructor/garage/DownPanelController.h"

#include "game/constructor/PartSocketsSystem.h"
#include "game/constructor/PartsController.h"
#include "game/constructor/VehiclePartSocket.h"
#include "game/constructor/garage/ConstructorDownPanel.h"
#include "game/constructor/garage/ConstructorGarageUI.h"

namespace lh {

DownPanelController::DownPanelController(ConstructorDownPanel& downPanelUI, PartsController& partsController,
                                         PartSocketsSystem& partSocketsSystem,
                                         ConstructorGarageUI& constructorGarageUI)
    : _downPanelUI(downPanelUI),
      _partsController(partsController),
      _partSocketsSystem(partSocketsSystem),
      _constructorGarageUI(constructorGarageUI) {}

DownPanelController::~DownPanelController() {
    Dispose();
}

void DownPanelController::Initialize() {
    // A second call would otherwise subscribe the handlers twice.
    if (_following) return;
    _partsController.OnPartSelected().Add(this, &DownPanelController::PartSelected);
    _partSocketsSystem.OnSocketConnectionChanged().Add(this, &DownPanelController::SocketChanged);
    _constructorGarageUI.OnSelectBlueprint.Add(this, &DownPanelController::BlueprintSelected);
    _constructorGarageUI.OnViewUpdated.Add(this, &DownPanelController::UpdatePlayButtons);
    // The to-inventory button starts off until a selection event arrives. Play and Test drive are
    // not set here; they wait for the first event that runs UpdatePlayButtons.
    ConstructorDownPanel::SetInteractable(_downPanelUI.ToInventoryButton(), false);
    _following = true;
}

// May be called by the owner and then again by the destructor; the second call finds the flag
// cleared and does nothing.
void DownPanelController::Dispose() {
    if (!_following) return;
    _partsController.OnPartSelected().Remove(this, &DownPanelController::PartSelected);
    _partSocketsSystem.OnSocketConnectionChanged().Remove(this, &DownPanelController::SocketChanged);
    _constructorGarageUI.OnSelectBlueprint.Remove(this, &DownPanelController::BlueprintSelected);
    _constructorGarageUI.OnViewUpdated.Remove(this, &DownPanelController::UpdatePlayButtons);
    _following = false;
}

// Stops at the first socket without a connector. With no sockets registered the result is false,
// which UpdatePlayButtons takes as complete.
bool DownPanelController::IsHaveEmptySockets() const {
    for (const VehiclePartSocket* socket : _partSocketsSystem.GetAllPartSockets())
        if (!socket->Connector()) return true;
    return false;
}

void DownPanelController::UpdatePlayButtons() {
    const bool complete = !IsHaveEmptySockets();
    ConstructorDownPanel::SetInteractable(_downPanelUI.PlayButton(), complete);
    ConstructorDownPanel::SetInteractable(_downPanelUI.TestDrive(), complete);
}

void DownPanelController::SocketChanged(VehiclePartSocket* /*socket*/, VehiclePartConnector* /*connector*/) {
    UpdatePlayButtons();
}

void DownPanelController::BlueprintSelected(int /*index*/) {
    UpdatePlayButtons();
}

void DownPanelController::PartSelected(IVehiclePart* /*part*/, bool isSelected) {
    ConstructorDownPanel::SetInteractable(_downPanelUI.ToInventoryButton(), isSelected);
}

}  // namespace lh
