#pragma once
// The lobby's UI installer: binds the scene's LobbyUI and dialog host as instances.
#include "engine/core/Ref.h"

namespace lh {

class ConstructorDialogs;
class DiContainer;
class LobbyUI;

class LobbyUIInstallers {
public:
    LobbyUIInstallers(LobbyUI* lobbyUI, ConstructorDialogs* dialogs) : _lobbyUI(lobbyUI), _dialogs(dialogs) {}

    // Installs into the lobby's container (an Installer).
    void operator()(DiContainer& container) const;

private:
    Ref<LobbyUI> _lobbyUI;
    Ref<ConstructorDialogs> _dialogs;
};

}  // namespace lh
