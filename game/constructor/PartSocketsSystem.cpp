/*
 * Keeps the flat list of sockets in step with the parts that exist. The factory's post-create
 * event adds a part with its sockets, its pre-destroy event takes them out, and a socket's own
 * change event is passed on through one shared event. Both lists start empty, so parts made before
 * Initialize are not picked up. The factory must outlive this object, because Dispose, also run by
 * the destructor, unsubscribes from it.
 */
#include "game/constructor/PartSocketsSystem.h"

#include <algorithm>

#include "game/constructor/IVehiclePart.h"
#include "game/constructor/IVehiclePartFactory.h"
#include "game/constructor/VehiclePartSocket.h"

namespace lh {
namespace {

constexpr size_t kInitialSocketCapacity = 8;

}  // namespace

PartSocketsSystem::PartSocketsSystem(IVehiclePartFactory& partsFactory) : _partsFactory(partsFactory) {}

PartSocketsSystem::~PartSocketsSystem() {
    Dispose();
}

void PartSocketsSystem::Initialize() {
    // Runs before the guard, so a second call empties the lists again but does not subscribe
    // twice.
    Reset();
    if (_following) return;
    _partsFactory.OnPostCreate().Add(this, &PartSocketsSystem::PartCreated);
    _partsFactory.OnPreDestroy().Add(this, &PartSocketsSystem::PartDestroyed);
    _following = true;
}

void PartSocketsSystem::Dispose() {
    if (!_following) return;
    _partsFactory.OnPostCreate().Remove(this, &PartSocketsSystem::PartCreated);
    _partsFactory.OnPreDestroy().Remove(this, &PartSocketsSystem::PartDestroyed);
    _following = false;
}

void PartSocketsSystem::Reset() {
    _parts = {};
    _partsSockets = {};
    _partsSockets.reserve(kInitialSocketCapacity);
}

void PartSocketsSystem::PartCreated(IVehiclePart* part) {
    _parts.push_back(part);
    for (const Ref<VehiclePartSocket>& socket : part->PartSockets())
        if (socket) RegisterPartSocket(socket.Get());
}

void PartSocketsSystem::PartDestroyed(IVehiclePart* part) {
    std::erase(_parts, part);
    // Needs the part's sockets to exist still, which is why this hangs on the pre-destroy event.
    for (const Ref<VehiclePartSocket>& socket : part->PartSockets())
        if (socket) UnregisterPartSocket(socket.Get());
}

void PartSocketsSystem::RegisterPartSocket(VehiclePartSocket* socket) {
    socket->OnConnectorChanged().Add(this, &PartSocketsSystem::SocketConnectorChanged);
    _partsSockets.emplace_back(socket);
}

void PartSocketsSystem::UnregisterPartSocket(VehiclePartSocket* socket) {
    socket->OnConnectorChanged().Remove(this, &PartSocketsSystem::SocketConnectorChanged);
    // Removes the first match and closes the gap, so the others keep their order; a socket that is
    // not in the list leaves it unchanged.
    auto it = std::find(_partsSockets.begin(), _partsSockets.end(), socket);
    if (it != _partsSockets.end()) _partsSockets.erase(it);
}

void PartSocketsSystem::SocketConnectorChanged(VehiclePartSocket* socket, VehiclePartConnector* connector) {
    _onSocketConnectionChanged(socket, connector);
}

std::vector<VehiclePartSocket*> PartSocketsSystem::GetAllPartSockets(PartType partType) const {
    // Sockets come out in registration order, occupied ones included.
    std::vector<VehiclePartSocket*> out;
    for (const Ref<VehiclePartSocket>& socket : _partsSockets)
        if (VehiclePartSocket* s = socket.Get(); s && s->SocketType() == partType) out.push_back(s);
    return out;
}

std::vector<VehiclePartSocket*> PartSocketsSystem::GetAllPartSockets() const {
    std::vector<VehiclePartSocket*> out;
    out.reserve(_partsSockets.size());
    for (const Ref<VehiclePartSocket>& socket : _partsSockets)
        if (VehiclePartSocket* s = socket.Get()) out.push_back(s);
    return out;
}

}  // namespace lh
