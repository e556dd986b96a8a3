#pragma once
// A point of a part on which one part of the socket's kind hangs.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/constructor/IPartSocket.h"

namespace lh {

class FieldReader;
class GameObject;

class VehiclePartSocket : public Component, public IPartSocket {
public:
    // Raised after every Connect and Disconnect with the socket and its new connector (or null).
    Event<VehiclePartSocket*, VehiclePartConnector*>& OnConnectorChanged() { return _onConnectorChanged; }

    PartType SocketType() const override { return _partType; }
    PartType OwnerPartType() const { return _ownerPartType; }
    const std::string& OwnerPartName() const { return _ownerPartName; }
    GameObject* Owner() const override { return _owner.Get(); }
    // The mounted connector; null when empty or when its part was destroyed.
    VehiclePartConnector* Connector() const { return _connector.Get(); }
    Vec3 Position() const override;

    void Disconnect() override;
    void Connect(VehiclePartConnector* connector) override;
    // Does nothing; kept for the physical build's last pass.
    virtual void PostAssemblyInitialize() {}

    // Stamps the carrying part's object, kind and name.
    void Initialize(GameObject* owner, PartType partType, std::string partName);
    // Reads the template field "partType" of a prefab.
    void ReadTemplate(const FieldReader& f);

private:
    Event<VehiclePartSocket*, VehiclePartConnector*> _onConnectorChanged;
    PartType _partType = PartType::Body;
    PartType _ownerPartType = PartType::Body;
    std::string _ownerPartName;
    Ref<VehiclePartConnector> _connector;
    Ref<GameObject> _owner;
};

}  // namespace lh
