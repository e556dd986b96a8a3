/*
 * Wires up the level scene in three steps: it resolves what the parent container must supply,
 * binds factories and scene objects, then calls Construct on the vehicle, UI, win dialog and
 * controller. The bindings come first because the Construct calls resolve the builders from the
 * same container. Missing scene objects are skipped, while a missing required service stops the
 * whole installation.
 */
#include "game/level/play/PlaySceneSystemsInstaller.h"

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/di/DiContainer.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Toggle.h"
#include "game/ads/IRewarded.h"
#include "game/base/ISceneLoader.h"
#include "game/constructor/ContentUISettings.h"
#include "game/constructor/VehiclePartsFactorySettings.h"
#include "game/drawing/DrawMagnifierController.h"
#include "game/level/LevelsSettings.h"
#include "game/level/PlayLevelBuilder.h"
#include "game/level/play/GameController.h"
#include "game/level/play/GameUIHandle.h"
#include "game/level/play/HelpSystem.h"
#include "game/level/play/PlayerMagnifierSwitch.h"
#include "game/level/play/WinDialog.h"
#include "game/progress/PlayerGameModel.h"
#include "game/vehicle/LevelVehicle.h"
#include "game/vehicle/PhysicsVehicleBuilder.h"

namespace lh {

PlaySceneSystemsInstaller::PlaySceneSystemsInstaller(Scene& scene, LevelVehicle* levelVehicle,
                                                     GameController* gameController, GameUIHandle* gameUI)
    : _scene(&scene), _levelVehicle(levelVehicle), _gameController(gameController), _gameUI(gameUI) {}

void PlaySceneSystemsInstaller::operator()(DiContainer& c) const {
    Scene& scene = *_scene;
    auto* partsSettings = c.Resolve<VehiclePartsFactorySettings>();
    auto* levelsSettings = c.Resolve<LevelsSettings>();
    auto* model = c.Resolve<PlayerGameModel>();
    // Optional, unlike its neighbours: it is left out of the check below and reaches the
    // controller as null when nothing is bound.
    auto* contents = c.TryResolve<std::vector<ContentUISettings>>();
    auto* sceneLoader = c.Resolve<ISceneLoader>();
    Resources* resources = scene.engine().GetService<Resources>();
    // Checked before the first binding, so a failure leaves the container without any of this
    // installer's bindings and no Construct call is made.
    if (!partsSettings || !levelsSettings || !model || !sceneLoader || !resources) {
        Log::Error(
            "GameLevelScene: the level needs the part settings, level settings, player model, "
            "scene loader and resources");
        return;
    }

    PhysicsVehicleBuilder::Bind(c, *partsSettings, scene);
    // The factory can run after this function has returned, so it captures the pointers by value
    // and the scene itself by reference, not the installer.
    c.BindSingle<PlayLevelBuilder>([levelsSettings, resources, &scene](DiContainer&) {
        return std::make_shared<PlayLevelBuilder>(*levelsSettings, *resources, scene);
    });
    c.BindSingle<PlayerMagnifierSwitch>(
        [model](DiContainer&) { return std::make_shared<PlayerMagnifierSwitch>(*model); });
    GameUIHandle* ui = _gameUI.Get();
    // The switch is resolved inside the factory, which is why it only has to be bound by the time
    // the controller is asked for. Without a UI the controller gets a null toggle.
    c.BindSingle<DrawMagnifierController>([ui, &scene](DiContainer& d) {
        return std::make_shared<DrawMagnifierController>(scene, ui ? ui->MagnifierToggle() : nullptr,
                                                         *d.Resolve<PlayerMagnifierSwitch>());
    });
    GameController* controller = _gameController.Get();
    c.BindSingle<HelpSystem>([model, ui, levelsSettings, controller](DiContainer& d) {
        return std::make_shared<HelpSystem>(*model, ui, *levelsSettings, controller,
                                            d.TryResolve<IRewarded>());
    });
    c.BindInstance(_levelVehicle.Get());
    c.BindInstance(_gameController.Get());
    c.BindInstance(ui);

    if (LevelVehicle* vehicle = _levelVehicle.Get())
        vehicle->Construct(c.Resolve<PhysicsVehicleBuilder>(), model);
    if (ui) ui->Construct(model, sceneLoader);
    if (WinDialog* win = ui ? ui->WinDialog() : nullptr) win->Construct(model, c.TryResolve<IRewarded>());
    // Comes last, so the vehicle and UI it receives already have their own collaborators.
    if (GameController* controller = _gameController.Get())
        controller->Construct(model, c.Resolve<PlayLevelBuilder>(), _levelVehicle.Get(), ui, contents,
                              sceneLoader);
}

}  // namespace lh
