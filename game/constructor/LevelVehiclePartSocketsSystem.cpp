/*
 * Keeps a physical vehicle's sockets in the order they were registered, through references that
 * read as null once a socket is destroyed. Queries skip such entries but leave them in the list.
 */
#include "game/constructor/LevelVehiclePartSocketsSystem.h"

#include <algorithm>

#include "game/constructor/VehiclePartSocket.h"

namespace lh {

std::vector<VehiclePartSocket*> LevelVehiclePartSocketsSystem::GetAllPartSockets(PartType partType) const {
    std::vector<VehiclePartSocket*> out;
    for (const Ref<VehiclePartSocket>& socket : _sockets)
        if (VehiclePartSocket* s = socket.Get(); s && s->SocketType() == partType) out.push_back(s);
    return out;
}

std::vector<VehiclePartSocket*> LevelVehiclePartSocketsSystem::GetAllPartSockets() const {
    // The result is a separate list, so callers may register or unregister sockets while walking
    // it.
    std::vector<VehiclePartSocket*> out;
    out.reserve(_sockets.size());
    for (const Ref<VehiclePartSocket>& socket : _sockets)
        if (VehiclePartSocket* s = socket.Get()) out.push_back(s);
    return out;
}

void LevelVehiclePartSocketsSystem::RegisterPartSocket(VehiclePartSocket* socket) {
    _sockets.emplace_back(socket);
}

void LevelVehiclePartSocketsSystem::UnregisterPartSocket(VehiclePartSocket* socket) {
    auto it = std::find(_sockets.begin(), _sockets.end(), socket);
    // Removes one entry at most and ignores an unknown socket; a socket registered twice must be
    // unregistered twice.
    if (it != _sockets.end()) _sockets.erase(it);
}

}  // namespace lh
