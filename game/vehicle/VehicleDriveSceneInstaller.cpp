/*
 * Prepares a test drive scene by adding the vehicle services to the container and then handing
 * them to the scene's manager. Without the part settings it logs an error and leaves the manager
 * unconstructed.
 */
#include "game/vehicle/VehicleDriveSceneInstaller.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/di/DiContainer.h"
#include "game/base/ISceneLoader.h"
#include "game/constructor/VehiclePartsFactorySettings.h"
#include "game/progress/PlayerGameModel.h"
#include "game/vehicle/InGameScreen.h"
#include "game/vehicle/PhysicsVehicleBuilder.h"
#include "game/vehicle/PlayLevelManager.h"

namespace lh {

void VehicleDriveSceneInstaller::operator()(DiContainer& c) const {
    Scene& scene = *_scene;
    auto* partsSettings = c.Resolve<VehiclePartsFactorySettings>();
    if (!partsSettings) {
        Log::Error("VehicleDriveScene: the test drive needs the part settings");
        return;
    }
    // Must come before the manager is constructed, because the builder resolved there is bound
    // here.
    PhysicsVehicleBuilder::Bind(c, *partsSettings, scene);
    // A screen that was handed in wins over the search. If neither gives one, nothing is bound and
    // the manager receives null, which it accepts.
    InGameScreen* screen = _inGameScreen ? _inGameScreen.Get() : scene.FindObjectOfType<InGameScreen>(true);
    if (screen) c.BindInstance(screen);

    if (auto* manager = scene.FindObjectOfType<PlayLevelManager>(true))
        manager->Construct(c.Resolve<PhysicsVehicleBuilder>(), screen, c.Resolve<PlayerGameModel>(),
                           c.Resolve<ISceneLoader>());
}

}  // namespace lh
