/*
 * Reads and writes the counter labels, skipping those that are not set, and turns the Escape key
 * into OnBack.
 */
#include "game/navigation/LobbyUI.h"

#include "game/rewards/SevemDayPanelUI.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/services/ConstructorDialogBase.h"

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

void LobbyUI::Update() {
    // The key is only looked at first, so a press meant for an open dialog is left untaken; OnBack
    // is raised only when the lobby takes the press itself.
    Input& input = engine().input();
    // An open dialog takes Escape itself (it closes).
    if (!input.GetKeyDown(Key::Escape) || ConstructorDialogBase::TopOpen(scene())) return;
    if (input.TakeKeyDown(Key::Escape)) OnBack();
}

}  // namespace lh
