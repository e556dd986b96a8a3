#include "game/navigation/LobbyUI.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace lh {

std::string LobbyUI::PlayerCoins() const {
    return _parts.playerCoins ? _parts.playerCoins->text : "";
}

void LobbyUI::SetPlayerCoins(const std::string& text) {
    if (_parts.playerCoins) _parts.playerCoins->text = text;
}

std::string LobbyUI::PlayerStars() const {
    return _parts.playerStars ? _parts.playerStars->text : "";
}

void LobbyUI::SetPlayerStars(const std::string& text) {
    if (_parts.playerStars) _parts.playerStars->text = text;
}

}  // namespace lh
