#pragma once
// A point of a part on which another part hangs, as the rest of the constructor sees it.
#include "engine/base/Math.h"
#include "game/constructor/PartType.h"

namespace lh {

class GameObject;
class VehiclePartConnector;

class IPartSocket {
public:
    virtual ~IPartSocket() = default;
    // The kind of part the socket accepts.
    virtual PartType SocketType() const = 0;
    // World position of the socket.
    virtual Vec3 Position() const = 0;
    // The object of the part that carries the socket; null once it is destroyed.
    virtual GameObject* Owner() const = 0;
    // Mounts a connector; an occupant asks to be destroyed first.
    virtual void Connect(VehiclePartConnector* connector) = 0;
    // Empties the socket; an occupant asks to be destroyed first.
    virtual void Disconnect() = 0;
};

}  // namespace lh
