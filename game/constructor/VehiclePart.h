#pragma once
// A part of a vehicle: its kind and name, the connector it hangs by, the sockets it offers,
// the drop rule that mounts it on the nearest socket of its kind when the player releases it,
// and the destroy request through which it leaves the vehicle.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/constructor/IVehiclePart.h"

namespace lh {

class FieldReader;
class GameObject;
class IInputSensor;
class IPartDropEvent;
class IPartTouchEvent;

class VehiclePart : public Component, public IVehiclePart {
public:
    const std::vector<Ref<VehiclePartSocket>>& PartSockets() const override { return _partSockets; }
    VehiclePartConnector* PartConnector() const override { return _connector.Get(); }
    Transform& Node() const override { return transform(); }
    PartType Type() const override { return _partType; }
    const std::string& PartName() const override { return _partName; }
    Event<IVehiclePart*>& OnPartRequestToDestroy() override { return _onPartRequestToDestroy; }
    Event<IVehiclePart*, bool>& OnPartSelected() override { return _onPartSelected; }
    void ForceConnectToSocket(VehiclePartSocket* socket, VehiclePartConnector* connector) override;
    void DisconnectAllSockets() override;
    void PartSelected(bool isSelected) override;
    void Initialize(IPartSocketsSystem* partSocketsSystem) override;
    void PostAssemblyInitialize() override {}

    // The socket the part is mounted on; null when loose.
    VehiclePartSocket* ConnectedSocket() const { return _connectedSocket.Get(); }
    // Raises OnPartRequestToDestroy with this part.
    void RequestToDestroy();

    // Reads the template fields of a prefab: partName, partType, connector, partSockets, selectedView.
    virtual void ReadTemplate(const FieldReader& f);

protected:
    // Creation step: hooks the drop and touch sources, stamps the sockets and the connector.
    void Awake() override;

private:
    // The drop rule.
    void PartDropped();
    void PartTouched(IInputSensor* sensor);
    // Mounts on the socket and slides the part there.
    void ConnectWithAnimation(VehiclePartSocket* socket, VehiclePartConnector* connector);
    // Part position that puts the connector on the socket.
    Vec3 MountedPosition(const VehiclePartSocket& socket, const VehiclePartConnector& connector) const;

    Event<IVehiclePart*, bool> _onPartSelected;
    Event<IVehiclePart*> _onPartRequestToDestroy;
    std::string _partName;
    PartType _partType = PartType::Body;
    Ref<VehiclePartConnector> _connector;
    std::vector<Ref<VehiclePartSocket>> _partSockets;
    Ref<GameObject> _selectedView;
    IPartSocketsSystem* _partSocketsSystem = nullptr;
    Ref<VehiclePartSocket> _connectedSocket;
    IPartDropEvent* _partDropEvent = nullptr;
    IPartTouchEvent* _partTouchEvent = nullptr;
};

}  // namespace lh
