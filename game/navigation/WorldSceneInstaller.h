#pragma once
// The world map's installer: binds the scene's WorldsSceneUI, then WorldsSceneController.
#include "engine/core/Ref.h"

namespace lh {

class DiContainer;
class WorldsSceneUI;

class WorldSceneInstaller {
public:
    explicit WorldSceneInstaller(WorldsSceneUI* ui) : _ui(ui) {}

    // Installs into the map's container (an Installer); logs and binds no controller when a
    // collaborator is missing.
    void operator()(DiContainer& container) const;

private:
    Ref<WorldsSceneUI> _ui;
};

}  // namespace lh
