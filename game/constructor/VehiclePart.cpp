/*
 * Carries a part through its life: Awake wires the input sources and stamps sockets and connector,
 * Initialize supplies the socket registry, and a release runs the drop rule in PartDropped.
 * Mounting is recorded on both sides, in the socket's connector and in _connectedSocket. The part
 * does not destroy itself; it raises its request event and leaves the work to the listener.
 * ReadTemplate has to come before Awake, which copies the kind and name.
 */
#include "game/constructor/VehiclePart.h"

#include <limits>

#include "engine/core/GameObject.h"
#include "engine/resources/FieldReader.h"
#include "engine/tween/TweenShortcuts.h"
#include "game/constructor/IPartDropEvent.h"
#include "game/constructor/IPartSocketsSystem.h"
#include "game/constructor/IPartTouchEvent.h"
#include "game/constructor/PartTypeNames.h"
#include "game/constructor/VehiclePartConnector.h"
#include "game/constructor/VehiclePartSocket.h"

namespace lh {
namespace {

constexpr float kMountSlideSeconds = 0.1f;

float SquaredDistance(Vec3 a, Vec3 b) {
    const Vec3 d = a - b;
    return d.x * d.x + d.y * d.y + d.z * d.z;
}

}  // namespace

void VehiclePart::Awake() {
    _partDropEvent = GetComponent<IPartDropEvent>();
    if (_partDropEvent) _partDropEvent->OnPartDropped().Add([this] { PartDropped(); });
    _partTouchEvent = GetComponent<IPartTouchEvent>();
    if (_partTouchEvent) _partTouchEvent->OnPartTouch().Add(this, &VehiclePart::PartTouched);
    for (const Ref<VehiclePartSocket>& socket : _partSockets)
        if (socket) socket->Initialize(&gameObject(), _partType, _partName);
    if (VehiclePartConnector* connector = _connector.Get()) {
        connector->PartType = _partType;
        connector->PartName = _partName;
        // The way back from a connector to its part: a socket uses it to find whose destroy
        // request to raise.
        connector->Owner = &gameObject();
    }
}

void VehiclePart::ReadTemplate(const FieldReader& f) {
    f.Read("partName", _partName);
    f.Read("partType", _partType, PartTypeNames());
    f.Read("connector", _connector);
    f.Read("partSockets", _partSockets);
    f.Read("selectedView", _selectedView);
}

void VehiclePart::Initialize(IPartSocketsSystem* partSocketsSystem) {
    _partSocketsSystem = partSocketsSystem;
}

void VehiclePart::RequestToDestroy() {
    _onPartRequestToDestroy(this);
}

void VehiclePart::PartTouched(IInputSensor* /*sensor*/) {
    PartSelected(true);
}

void VehiclePart::PartSelected(bool isSelected) {
    _onPartSelected(this, isSelected);
    if (GameObject* view = _selectedView.Get()) view->SetActive(isSelected);
}

void VehiclePart::PartDropped() {
    VehiclePartConnector* connector = _connector.Get();
    VehiclePartSocket* nearest = nullptr;
    if (_partSocketsSystem && connector) {
        float best = std::numeric_limits<float>::max();
        for (VehiclePartSocket* socket : _partSocketsSystem->GetAllPartSockets(_partType)) {
            // Squared lengths sort the same as real ones and need no root. Of two sockets equally
            // far away the earlier registered one wins, since only a smaller distance replaces it;
            // occupied sockets compete too.
            const float d = SquaredDistance(socket->Position(), connector->Position());
            if (d < best) {
                best = d;
                nearest = socket;
            }
        }
    }
    if (VehiclePartSocket* mountedOn = _connectedSocket.Get()) {
        // The socket holds this part's connector, so this raises our own destroy request: a
        // mounted part that is picked up and released leaves with everything on it.
        mountedOn->Disconnect();
        _connectedSocket.Reset();
        return;
    }
    // Nothing to hang on: without a connector, a registry or a socket of this kind, a loose part
    // asks to leave.
    if (!nearest || !connector) {
        RequestToDestroy();
        return;
    }
    ConnectWithAnimation(nearest, connector);
    PartSelected(false);
}

Vec3 VehiclePart::MountedPosition(const VehiclePartSocket& socket,
                                  const VehiclePartConnector& connector) const {
    // Shifts the part by the gap between connector and socket. With the part at x 5, its connector
    // at 6 and the socket at 10, the result is 5 + (10 - 6) = 9, which brings the connector to 10.
    return transform().Position() + (socket.Position() - connector.Position());
}

void VehiclePart::ConnectWithAnimation(VehiclePartSocket* socket, VehiclePartConnector* connector) {
    socket->Connect(connector);
    _connectedSocket = socket;
    // The link already stands while the part is still sliding; only the position lags behind.
    TweenPosition(transform(), MountedPosition(*socket, *connector), kMountSlideSeconds);
}

void VehiclePart::ForceConnectToSocket(VehiclePartSocket* socket, VehiclePartConnector* connector) {
    if (!socket || !connector) return;
    socket->Connect(connector);
    _connectedSocket = socket;
    transform().SetPosition(MountedPosition(*socket, *connector));
}

void VehiclePart::DisconnectAllSockets() {
    for (const Ref<VehiclePartSocket>& socket : _partSockets)
        if (socket) socket->Disconnect();
}

}  // namespace lh
