#pragma once
// Makes parts as copies of the catalogue's templates in a scene and announces every creation
// and destruction, so that the registry and the parts controller stay in step.
#include <functional>

#include "engine/core/Event.h"
#include "game/constructor/IVehiclePartFactory.h"

namespace lh {

class GameObject;
class Scene;
struct VehiclePartsFactorySettings;

class VehiclePartFactory : public IVehiclePartFactory {
public:
    // Both must outlive the factory; parts are created in `scene`.
    VehiclePartFactory(const VehiclePartsFactorySettings& settings, Scene& scene);

    Event<IVehiclePart*>& OnPreDestroy() override { return _onPreDestroy; }
    Event<IVehiclePart*>& OnPostCreate() override { return _onPostCreate; }
    void DestroyVehiclePart(IVehiclePart* part) override;
    IVehiclePart* CreateVehiclePart(PartType type, const std::string& name, bool isPhysics) override;
    // Runs on every new garage part before its creation step (the garage makes its parts
    // touchable with it); none by default.
    void SetGaragePartSetup(std::function<void(GameObject&)> setup) { _garagePartSetup = std::move(setup); }

private:
    Event<IVehiclePart*> _onPreDestroy;
    Event<IVehiclePart*> _onPostCreate;
    const VehiclePartsFactorySettings& _settings;
    Scene& _scene;
    std::function<void(GameObject&)> _garagePartSetup;
};

}  // namespace lh
