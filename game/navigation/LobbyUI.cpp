#include "game/navigation/LobbyUI.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace lh {

void LobbyUI::SetParts(const Parts& parts) {
    _buttonStart = parts.buttonStart;
    _buttonLevels = parts.buttonLevels;
    _buttonWorlds = parts.buttonWorlds;
    _buttonGarage = parts.buttonGarage;
    _buttonSettings = parts.buttonSettings;
    _playerCoins = parts.playerCoins;
    _playerStars = parts.playerStars;
}

std::string LobbyUI::PlayerCoins() const {
    return _playerCoins ? _playerCoins->text : "";
}

void LobbyUI::SetPlayerCoins(const std::string& text) {
    if (_playerCoins) _playerCoins->text = text;
}

std::string LobbyUI::PlayerStars() const {
    return _playerStars ? _playerStars->text : "";
}

void LobbyUI::SetPlayerStars(const std::string& text) {
    if (_playerStars) _playerStars->text = text;
}

}  // namespace lh
