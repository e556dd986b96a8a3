/*
 * Writes the coin count into the panel's text once at the start and then from a change handler
 * that lives until Dispose.
 */
#include "game/constructor/garage/TopPanelController.h"

#include "engine/base/Str.h"
#include "engine/ui/Text.h"
#include "game/constructor/garage/ContentUI.h"
#include "game/progress/PlayerGameModel.h"

namespace lh {

TopPanelController::TopPanelController(ContentUI& contentUI, PlayerGameModel& playerData)
    : _contentUI(contentUI), _playerData(playerData) {}

TopPanelController::~TopPanelController() {
    Dispose();
}

void TopPanelController::Initialize() {
    // The event reports only later changes, so the current value is shown by hand. A repeated
    // Initialize refreshes the text without subscribing again.
    Show(_playerData.Coins.Value());
    if (!_handler) _handler = _playerData.Coins.OnValueChanged.Add([this](int coins) { Show(coins); });
}

void TopPanelController::Dispose() {
    if (!_handler) return;
    _playerData.Coins.OnValueChanged.Remove(_handler);
    _handler = 0;
}

void TopPanelController::Show(int coins) {
    if (Text* text = _contentUI.CoinsText()) text->text = Cat(coins);
}

}  // namespace lh
