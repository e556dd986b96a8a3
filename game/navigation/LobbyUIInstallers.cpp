/*
 * Resolves its two references when called and binds the resulting pointers; it creates no objects
 * itself.
 */
#include "game/navigation/LobbyUIInstallers.h"

#include "engine/di/DiContainer.h"
#include "game/navigation/LobbyUI.h"
#include "game/services/ConstructorDialogs.h"

namespace lh {

void LobbyUIInstallers::operator()(DiContainer& c) const {
    c.BindInstance(_lobbyUI.Get());
    c.BindInstance(_dialogs.Get());
}

}  // namespace lh
