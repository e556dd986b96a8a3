/*
 * Sells new blueprint slots from the garage's bottom panel. Changes to the coins and rebuilds of
 * the blueprint list both refresh the New button, whose press opens a dialog, and an accepted
 * dialog leads to Confirm. The price and the permission to buy are worked out afresh from the
 * player's model at each step, so nothing about a pending purchase is stored here.
 */
#include "game/constructor/garage/BuyBlueprintController.h"

#include "game/analytics/AnalyticsEvents.h"
#include "game/constructor/BluePrintSettings.h"
#include "game/constructor/GarageModel.h"
#include "game/constructor/garage/ConstructorDownPanel.h"
#include "game/constructor/garage/ConstructorGarageUI.h"
#include "game/constructor/garage/GarageController.h"
#include "game/progress/PlayerGameModel.h"
#include "game/services/ConstructorDialogBase.h"
#include "game/services/ConstructorDialogs.h"

namespace lh {

BuyBlueprintController::BuyBlueprintController(ConstructorDialogs& dialogs, ConstructorDownPanel& downPanelUI,
                                               GarageController& garageController,
                                               const BluePrintSettings& bluePrintSettings,
                                               PlayerGameModel& playerGameModel,
                                               ConstructorGarageUI& garageUI)
    : _dialogs(dialogs),
      _downPanelUI(downPanelUI),
      _garageController(garageController),
      _bluePrintSettings(bluePrintSettings),
      _playerGameModel(playerGameModel),
      _garageUI(garageUI) {}

// The handlers hold `this`, so they must be gone before the controller is. The panel, the player's
// model and the garage list are used here and must still exist.
BuyBlueprintController::~BuyBlueprintController() {
    Dispose();
}

// A second call changes nothing, so handlers are not added twice. The ids kept here are what
// Dispose needs to remove them.
void BuyBlueprintController::Initialize() {
    if (_following) return;
    _newHandler = ConstructorDownPanel::AddListener(_downPanelUI.NewButton(), [this] { OpenBuyDialog(); });
    _coinsHandler = _playerGameModel.Coins.OnValueChanged.Add([this](int) { UpdateNewButton(); });
    _garageUI.OnViewUpdated.Add(this, &BuyBlueprintController::UpdateNewButton);
    _following = true;
    // No event has fired yet, so the button gets its first price and state here.
    UpdateNewButton();
}

void BuyBlueprintController::Dispose() {
    if (!_following) return;
    ConstructorDownPanel::RemoveListener(_downPanelUI.NewButton(), _newHandler);
    _playerGameModel.Coins.OnValueChanged.Remove(_coinsHandler);
    _garageUI.OnViewUpdated.Remove(this, &BuyBlueprintController::UpdateNewButton);
    _following = false;
}

// The price depends on how many blueprints exist now: with three in the garage it is GetPrice(3).
// Without a garage model the count is taken as 1.
int BuyBlueprintController::CurrentPrice() const {
    const int count = _playerGameModel.GarageModel ? _playerGameModel.GarageModel->Count() : 1;
    return _bluePrintSettings.GetPrice(count);
}

// Coins equal to the price are enough, but the count must be below the limit: with MaxCount 5, a
// garage of 4 may buy and a garage of 5 may not.
bool BuyBlueprintController::CanBuy() const {
    const int count = _playerGameModel.GarageModel ? _playerGameModel.GarageModel->Count() : 1;
    return _playerGameModel.Coins.Value() >= CurrentPrice() && count < _bluePrintSettings.MaxCount;
}

void BuyBlueprintController::UpdateNewButton() {
    _downPanelUI.SetNewBlueprintPrice(CurrentPrice());
    ConstructorDownPanel::SetInteractable(_downPanelUI.NewButton(), CanBuy());
}

void BuyBlueprintController::OpenBuyDialog() {
    if (!CanBuy() || _garageController.IsBusy()) return;
    _dialogs.ShowDialog(BuyBlueprintDialogName, {{"price", CurrentPrice()}},
                        [this](const DialogArgs& result) {
                            if (result.count(ConstructorDialogBase::IsOkKey)) Confirm();
                        });
}

void BuyBlueprintController::Confirm() {
    // Tested again now: the coins may have dropped while the dialog was open.
    if (!CanBuy() || _garageController.IsBusy()) return;
    // Read before the blueprint is added, because a larger count would give the price of the next
    // one; analytics must report the price paid.
    const int price = CurrentPrice();
    _garageController.NewBlueprint(price);
    AnalyticsEvents::Design("Garage:BuyBlueprint", static_cast<float>(price));
    AnalyticsEvents::CoinsSink(price, "Garage", "Blueprint");
}

}  // namespace lh
