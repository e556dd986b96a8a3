#pragma once
// The lobby's controllers installer: binds LobbyController and SettingsDialogController, and the
// scene's developer panel as an instance, handing it the player model and the level settings.
#include "engine/core/Ref.h"

namespace lh {

class DebugController;
class DiContainer;

class ControllersInstallers {
public:
    explicit ControllersInstallers(DebugController* debugController) : _debugController(debugController) {}

    // Installs into the lobby's container (an Installer), after the lobby's UI installer; logs
    // and binds nothing when the UI, the scene loader or the player model is missing.
    void operator()(DiContainer& container) const;

private:
    Ref<DebugController> _debugController;
};

}  // namespace lh
