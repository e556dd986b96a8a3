#pragma once
// The bottom panel's rules: Play and Test drive only while every socket of the vehicle holds a
// part, the to-inventory button only while a part is selected.
#include "engine/di/IDisposable.h"
#include "engine/di/IInitializable.h"

namespace lh {

class ConstructorDownPanel;
class ConstructorGarageUI;
class IVehiclePart;
class PartSocketsSystem;
class PartsController;
class VehiclePartConnector;
class VehiclePartSocket;

class DownPanelController : public IInitializable, public IDisposable {
public:
    // Everything given must outlive the controller.
    DownPanelController(ConstructorDownPanel& downPanelUI, PartsController& partsController,
                        PartSocketsSystem& partSocketsSystem, ConstructorGarageUI& constructorGarageUI);
    ~DownPanelController() override;

    void Initialize() override;
    void Dispose() override;
    // True when a registered socket holds no live part.
    bool IsHaveEmptySockets() const;

private:
    void UpdatePlayButtons();
    void SocketChanged(VehiclePartSocket* socket, VehiclePartConnector* connector);
    void BlueprintSelected(int index);
    void PartSelected(IVehiclePart* part, bool isSelected);

    ConstructorDownPanel& _downPanelUI;
    PartsController& _partsController;
    PartSocketsSystem& _partSocketsSystem;
    ConstructorGarageUI& _constructorGarageUI;
    bool _following = false;
};

}  // namespace lh
