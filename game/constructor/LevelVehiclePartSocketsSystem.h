#pragma once
// The socket registry of a physical vehicle, on its root: a plain ordered list of sockets.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/constructor/IPartSocketsSystem.h"

namespace lh {

class LevelVehiclePartSocketsSystem : public Component, public IPartSocketsSystem {
public:
    std::vector<VehiclePartSocket*> GetAllPartSockets(PartType partType) const override;
    std::vector<VehiclePartSocket*> GetAllPartSockets() const override;
    // Keeps no parts: always null.
    const std::vector<IVehiclePart*>* GetAllParts() const override { return nullptr; }
    // Does nothing.
    void Reset() override {}
    void RegisterPartSocket(VehiclePartSocket* socket) override;
    void UnregisterPartSocket(VehiclePartSocket* socket) override;

private:
    std::vector<Ref<VehiclePartSocket>> _sockets;
};

}  // namespace lh
