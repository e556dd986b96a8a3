/*
 * Listens to the parts the factory announces and turns their selection and destroy requests into
 * one consistent state. A touch reaches PartSelectionChanged, which deselects the other parts; a
 * destroy request or the inventory button reaches DeletePart, which empties the part's sockets and
 * then hands it to the factory. The factory's pre-destroy event comes back to PartDestroyed, which
 * drops the handlers and the pointers.
 */
#include "game/constructor/PartsController.h"

#include <algorithm>

#include "game/constructor/IVehiclePart.h"
#include "game/constructor/IVehiclePartFactory.h"

namespace lh {

PartsController::PartsController(IVehiclePartFactory& partsFactory, Event<>* toInventoryClicked)
    : _partsFactory(partsFactory), _toInventoryClicked(toInventoryClicked) {}

PartsController::~PartsController() {
    Dispose();
}

void PartsController::Initialize() {
    if (_following) return;
    // The returned id is what Dispose later needs to remove this lambda.
    if (_toInventoryClicked) _toInventoryHandler = _toInventoryClicked->Add([this] { DeleteSelectedPart(); });
    _partsFactory.OnPostCreate().Add(this, &PartsController::PartCreated);
    _partsFactory.OnPreDestroy().Add(this, &PartsController::PartDestroyed);
    _following = true;
}

void PartsController::Dispose() {
    if (!_following) return;
    if (_toInventoryClicked) _toInventoryClicked->Remove(_toInventoryHandler);
    _partsFactory.OnPostCreate().Remove(this, &PartsController::PartCreated);
    _partsFactory.OnPreDestroy().Remove(this, &PartsController::PartDestroyed);
    _following = false;
}

void PartsController::PartCreated(IVehiclePart* part) {
    part->OnPartSelected().Add(this, &PartsController::PartSelectionChanged);
    part->OnPartRequestToDestroy().Add(this, &PartsController::PartRequestedDestroy);
    _parts.push_back(part);
}

void PartsController::PartDestroyed(IVehiclePart* part) {
    part->OnPartSelected().Remove(this, &PartsController::PartSelectionChanged);
    part->OnPartRequestToDestroy().Remove(this, &PartsController::PartRequestedDestroy);
    std::erase(_parts, part);
    // A destroyed part reads as absent, also as the selection.
    if (part == _selectedPart) _selectedPart = nullptr;
}

void PartsController::PartRequestedDestroy(IVehiclePart* part) {
    DeletePart(part);
}

void PartsController::DeletePart(IVehiclePart* part) {
    _onPartSelected(part, false);
    // An occupied socket sends its occupant's destroy request back into DeletePart before
    // returning, so mounted parts go first: with a cabin on a body and a sticker on the cabin, the
    // order is sticker, cabin, body.
    part->DisconnectAllSockets();
    _partsFactory.DestroyVehiclePart(part);
}

void PartsController::PartSelectionChanged(IVehiclePart* part, bool isSelected) {
    if (isSelected) {
        // Set before the loop below: when B is selected after A, A's deselect event arrives with B
        // already stored and stops at the check against _selectedPart, so B stays selected.
        _selectedPart = part;
        _onPartSelected(part, true);
        // A copy: the other parts' own events come back here while the list is walked.
        const std::vector<IVehiclePart*> parts = _parts;
        for (IVehiclePart* other : parts)
            if (other != part) other->PartSelected(false);
        return;
    }
    if (part != _selectedPart) return;
    _onPartSelected(part, false);
    _selectedPart = nullptr;
}

void PartsController::DeleteSelectedPart() {
    if (!_selectedPart) return;
    DeletePart(_selectedPart);
    _selectedPart = nullptr;
}

}  // namespace lh
