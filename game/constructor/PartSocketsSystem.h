#pragma once
// The garage's socket registry: follows the factory's announcements, keeps every socket of
// every live part in the order it appeared and re-raises socket changes as one event.
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/di/IDisposable.h"
#include "engine/di/IInitializable.h"
#include "game/constructor/IPartSocketsSystem.h"

namespace lh {

class IVehiclePartFactory;
class VehiclePartConnector;

class PartSocketsSystem : public IPartSocketsSystem, public IInitializable, public IDisposable {
public:
    explicit PartSocketsSystem(IVehiclePartFactory& partsFactory);
    ~PartSocketsSystem() override;

    // Raised with the socket and its new connector (or null) whenever a registered socket changes.
    Event<VehiclePartSocket*, VehiclePartConnector*>& OnSocketConnectionChanged() {
        return _onSocketConnectionChanged;
    }

    // Empties the registry and starts following the factory.
    void Initialize() override;
    void Dispose() override;

    std::vector<VehiclePartSocket*> GetAllPartSockets(PartType partType) const override;
    std::vector<VehiclePartSocket*> GetAllPartSockets() const override;
    const std::vector<IVehiclePart*>* GetAllParts() const override { return &_parts; }
    // New empty lists; sockets are not unsubscribed.
    void Reset() override;
    void RegisterPartSocket(VehiclePartSocket* socket) override;
    void UnregisterPartSocket(VehiclePartSocket* socket) override;

private:
    void PartCreated(IVehiclePart* part);
    void PartDestroyed(IVehiclePart* part);
    void SocketConnectorChanged(VehiclePartSocket* socket, VehiclePartConnector* connector);

    Event<VehiclePartSocket*, VehiclePartConnector*> _onSocketConnectionChanged;
    IVehiclePartFactory& _partsFactory;
    // A socket of a part destroyed behind the factory's back reads empty and is skipped.
    std::vector<Ref<VehiclePartSocket>> _partsSockets;
    std::vector<IVehiclePart*> _parts;
    bool _following = false;
};

}  // namespace lh
