#pragma once
// The level scene's installer: binds the vehicle part factory, the physical vehicle builder,
// the level builder and the magnifier controller, then the scene's level vehicle, level
// controller and level UI, and hands each its collaborators (the win dialog also gets the
// rewarded-ad service when the game has one). Settings, the player model and the
// scene loader come from the parent (application-wide) container.
#include "engine/core/Ref.h"

namespace lh {

class DiContainer;
class GameController;
class GameUIHandle;
class LevelVehicle;
class Scene;

class PlaySceneSystemsInstaller {
public:
    PlaySceneSystemsInstaller(Scene& scene, LevelVehicle* levelVehicle, GameController* gameController,
                              GameUIHandle* gameUI);

    // Installs into the scene's container (an Installer).
    void operator()(DiContainer& container) const;

private:
    Scene* _scene;
    Ref<LevelVehicle> _levelVehicle;
    Ref<GameController> _gameController;
    Ref<GameUIHandle> _gameUI;
};

}  // namespace lh
