#pragma once
// The vehicle's parameter bars: after every socket change each kind's bar shows the largest
// parameter among the registered parts of that kind.
#include <map>
#include <vector>

#include "engine/di/IDisposable.h"
#include "engine/di/IInitializable.h"
#include "game/constructor/PartType.h"

namespace lh {

class PartSocketsSystem;
class VehicleParametersUI;
class VehiclePartConnector;
class VehiclePartSocket;
struct ContentUISettings;

class VehicleParametersUIController : public IInitializable, public IDisposable {
public:
    // Everything given must outlive the controller.
    VehicleParametersUIController(VehicleParametersUI& vehicleParametersUI,
                                  const std::vector<ContentUISettings>& contents,
                                  PartSocketsSystem& partSocketsSystem);
    ~VehicleParametersUIController() override;

    void Initialize() override;
    void Dispose() override;
    // Sets every bar from the registered parts.
    void UpdateBars();

private:
    void SocketChanged(VehiclePartSocket* socket, VehiclePartConnector* connector);

    VehicleParametersUI& _vehicleParametersUI;
    const std::vector<ContentUISettings>& _contents;
    PartSocketsSystem& _partSocketsSystem;
    std::map<PartType, float> _partsValues;
    bool _following = false;
};

}  // namespace lh
