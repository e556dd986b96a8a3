#pragma once
// A part of a vehicle as the constructor and the builders see it.
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/constructor/PartType.h"

namespace lh {

class IPartSocketsSystem;
class Transform;
class VehiclePartConnector;
class VehiclePartSocket;

class IVehiclePart {
public:
    virtual ~IVehiclePart() = default;
    // Sockets the part offers, in template order; an entry reads empty once destroyed.
    virtual const std::vector<Ref<VehiclePartSocket>>& PartSockets() const = 0;
    // The point by which the part hangs on another part; null on the root body.
    virtual VehiclePartConnector* PartConnector() const = 0;
    // The part's scene node, to place and re-parent it.
    virtual Transform& Node() const = 0;
    virtual PartType Type() const = 0;
    // Catalogue name, e.g. "Frame2wSoft".
    virtual const std::string& PartName() const = 0;
    // Add / remove handlers of the part's request to be removed.
    virtual Event<IVehiclePart*>& OnPartRequestToDestroy() = 0;
    // Add / remove handlers of selection changes (part, isSelected).
    virtual Event<IVehiclePart*, bool>& OnPartSelected() = 0;
    // Mounts the part on the socket and places it there at once.
    virtual void ForceConnectToSocket(VehiclePartSocket* socket, VehiclePartConnector* connector) = 0;
    // Disconnects every socket of the part; what hangs on them asks to be removed.
    virtual void DisconnectAllSockets() = 0;
    // Raises the selection event and shows or hides the selected view.
    virtual void PartSelected(bool isSelected) = 0;
    // Gives the part the registry its drop rule consults.
    virtual void Initialize(IPartSocketsSystem* partSocketsSystem) = 0;
    // Called by the physical build once every connection is made.
    virtual void PostAssemblyInitialize() = 0;
};

}  // namespace lh
