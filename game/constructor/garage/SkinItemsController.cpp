/*
 * Passes each item toggle from the panel to the player's skins model and saves at once, between
 * Initialize and Dispose.
 */
#include "game/constructor/garage/SkinItemsController.h"

#include "game/constructor/garage/ContentUI.h"
#include "game/progress/PlayerGameModel.h"

namespace lh {

SkinItemsController::SkinItemsController(ContentUI& inventoryUI, PlayerGameModel& playerGameModel)
    : _inventoryUI(inventoryUI), _playerGameModel(playerGameModel) {}

SkinItemsController::~SkinItemsController() {
    Dispose();
}

void SkinItemsController::Initialize() {
    // `_following` keeps a repeated Initialize from subscribing twice, which would set and save
    // each choice twice.
    if (_following) return;
    _inventoryUI.OnItemToggle.Add(this, &SkinItemsController::ItemToggled);
    _following = true;
}

void SkinItemsController::Dispose() {
    if (!_following) return;
    _inventoryUI.OnItemToggle.Remove(this, &SkinItemsController::ItemToggled);
    _following = false;
}

void SkinItemsController::ItemToggled(PartType kind, const std::string& name) {
    // Set before saving, so the save includes the new choice.
    _playerGameModel.PlayerSkinsModel.SetSkin(kind, name);
    _playerGameModel.Save();
}

}  // namespace lh
