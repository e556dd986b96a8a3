/*
 * Holds the connector hanging on a socket and makes room when that changes. An occupant is not
 * dropped silently: through its connector's Owner the part raises its destroy request, and only
 * then is the connector replaced and the change event raised.
 */
#include "game/constructor/VehiclePartSocket.h"

#include "engine/base/Str.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/resources/FieldReader.h"
#include "game/constructor/PartTypeNames.h"
#include "game/constructor/VehiclePart.h"
#include "game/constructor/VehiclePartConnector.h"

namespace lh {
namespace {

// The part hanging by this connector asks to leave; the request is handled before returning.
void RequestOccupantDestroy(VehiclePartConnector& connector) {
    GameObject* owner = connector.Owner.Get();
    // Without an owner nobody is asked to leave; the socket still lets go of the connector.
    if (!owner) return;
    if (VehiclePart* part = owner->GetComponent<VehiclePart>()) part->RequestToDestroy();
}

}  // namespace

Vec3 VehiclePartSocket::Position() const {
    return transform().Position();
}

void VehiclePartSocket::Connect(VehiclePartConnector* connector) {
    // A connector whose part is already destroyed reads null here and needs no request.
    if (VehiclePartConnector* old = _connector.Get()) RequestOccupantDestroy(*old);
    _connector = connector;
    _onConnectorChanged(this, _connector.Get());
}

void VehiclePartSocket::Disconnect() {
    if (VehiclePartConnector* old = _connector.Get()) {
        GameObject* owner = old->Owner.Get();
        Log::Debug(Cat("Connector already connected to ", owner ? owner->Name() : old->gameObject().Name()));
        RequestOccupantDestroy(*old);
    }
    _connector.Reset();
    // Raised for an empty socket too, so a listener can get null twice in a row.
    _onConnectorChanged(this, nullptr);
}

void VehiclePartSocket::Initialize(GameObject* owner, PartType partType, std::string partName) {
    _owner = owner;
    _ownerPartType = partType;
    _ownerPartName = std::move(partName);
}

void VehiclePartSocket::ReadTemplate(const FieldReader& f) {
    f.Read("partType", _partType, PartTypeNames());
}

}  // namespace lh
