#pragma once
// The test drive's installer: binds the vehicle part factory (with its interface), the physical
// vehicle builder and the drive screen (the one handed in, else the one found in the scene), and
// hands the scene's test-drive manager its collaborators. The player model and the scene loader
// come from the parent (application-wide) container.
#include "engine/core/Ref.h"

namespace lh {

class DiContainer;
class InGameScreen;
class Scene;

class VehicleDriveSceneInstaller {
public:
    VehicleDriveSceneInstaller(Scene& scene, InGameScreen* inGameScreen)
        : _scene(&scene), _inGameScreen(inGameScreen) {}

    // Installs into the scene's container (an Installer).
    void operator()(DiContainer& container) const;

private:
    Scene* _scene;
    Ref<InGameScreen> _inGameScreen;
};

}  // namespace lh
