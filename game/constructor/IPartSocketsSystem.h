#pragma once
// The socket registry a part consults: every socket of the live parts in registration order.
#include <vector>

#include "game/constructor/PartType.h"

namespace lh {

class IVehiclePart;
class VehiclePartSocket;

class IPartSocketsSystem {
public:
    virtual ~IPartSocketsSystem() = default;
    // Registered sockets of that kind, occupied or not, in registration order.
    virtual std::vector<VehiclePartSocket*> GetAllPartSockets(PartType partType) const = 0;
    // All registered sockets in registration order.
    virtual std::vector<VehiclePartSocket*> GetAllPartSockets() const = 0;
    // The live list of registered parts (not a copy), or null when the registry keeps none.
    virtual const std::vector<IVehiclePart*>* GetAllParts() const = 0;
    // Forgets every part and socket.
    virtual void Reset() = 0;
    virtual void RegisterPartSocket(VehiclePartSocket* socket) = 0;
    virtual void UnregisterPartSocket(VehiclePartSocket* socket) = 0;
};

}  // namespace lh
