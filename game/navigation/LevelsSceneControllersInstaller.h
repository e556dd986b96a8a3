#pragma once
// The level slider's controllers installer: binds SliderController, then LevelsSceneController.
namespace lh {

class DiContainer;

class LevelsSceneControllersInstaller {
public:
    // Installs into the slider scene's container (an Installer), after its UI installer; logs and
    // binds nothing when a collaborator is missing.
    void operator()(DiContainer& container) const;
};

}  // namespace lh
