#pragma once
// Makes parts as copies of the catalogue's templates in a scene and announces every creation
// and destruction, so that the registry and the parts controller stay in step.
#include "engine/core/Event.h"
#include "game/constructor/IVehiclePartFactory.h"

namespace lh {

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

private:
    Event<IVehiclePart*> _onPreDestroy;
    Event<IVehiclePart*> _onPostCreate;
    const VehiclePartsFactorySettings& _settings;
    Scene& _scene;
};

}  // namespace lh
