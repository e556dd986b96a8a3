/*
 * Carries a purchase from a panel's buy event to the player's saved model. ItemBuy looks up the
 * item's settings and opens a dialog with price and picture; its acceptance calls Confirm, which
 * repeats the checks, adds the piece, takes the coins, saves and refreshes the panel. Buy events
 * are followed on each panel given, but settings and item views are looked up in the first entry
 * of their lists.
 */
#include "game/constructor/garage/BuyItemController.h"

#include "engine/base/Str.h"
#include "engine/core/Log.h"
#include "game/analytics/AnalyticsEvents.h"
#include "game/constructor/ContentUISettings.h"
#include "game/constructor/InventoryModel.h"
#include "game/constructor/PartTypeNames.h"
#include "game/constructor/garage/ContentGroupItemUIModel.h"
#include "game/constructor/garage/ContentGroupUI.h"
#include "game/constructor/garage/ContentItemUI.h"
#include "game/constructor/garage/ContentUI.h"
#include "game/progress/PlayerGameModel.h"
#include "game/services/ConstructorDialogBase.h"
#include "game/services/ConstructorDialogs.h"
#include "game/services/GameText.h"

namespace lh {
namespace {

// Gives the kind's name for analytics; a kind absent from the name table is written as its number.
std::string KindName(PartType kind) {
    for (const EnumName<PartType>& n : PartTypeNames())
        if (n.value == kind) return std::string(n.name);
    return Cat(static_cast<int>(kind));
}

}  // namespace

BuyItemController::BuyItemController(std::vector<ContentUI*> contentsUI, PlayerGameModel& playerGameModel,
                                     ConstructorDialogs& dialogs,
                                     const std::vector<ContentUISettings>& contents,
                                     std::function<bool()> isBusy)
    : _contentsUI(std::move(contentsUI)),
      _playerGameModel(playerGameModel),
      _dialogs(dialogs),
      _contents(contents),
      _isBusy(std::move(isBusy)) {}

BuyItemController::~BuyItemController() {
    Dispose();
}

// Null panels are tolerated here and in Dispose, and the flag keeps a repeated call from
// subscribing twice.
void BuyItemController::Initialize() {
    if (_following) return;
    for (ContentUI* ui : _contentsUI)
        if (ui) ui->OnItemBuy.Add(this, &BuyItemController::ItemBuy);
    _following = true;
}

void BuyItemController::Dispose() {
    if (!_following) return;
    for (ContentUI* ui : _contentsUI)
        if (ui) ui->OnItemBuy.Remove(this, &BuyItemController::ItemBuy);
    _following = false;
}

// An item without settings has no price, so it is logged and no dialog opens.
void BuyItemController::ItemBuy(PartType kind, const std::string& name) {
    const ContentGroupItemUISettings* settings =
        _contents.empty() ? nullptr : _contents.front().GetItem(kind, name);
    if (!settings) {
        Log::Error("Can't find settings for item " + name);
        return;
    }
    const int price = settings->Price;
    DialogArgs args{{"price", price}};
    // The picture is optional: without a panel or an item view the dialog is opened with the price
    // alone.
    if (ContentUI* panel = _contentsUI.empty() ? nullptr : _contentsUI.front())
        if (ContentItemUI* item = panel->GetItem(kind, name)) args["icon"] = item->Icon();
    // Kind, name and price are captured by value, because the answer comes after this call's
    // arguments may be gone.
    _dialogs.ShowDialog(BuyItemDialogName, args, [this, kind, name, price](const DialogArgs& result) {
        if (result.count(ConstructorDialogBase::IsOkKey)) Confirm(kind, name, price);
    });
}

// Takes the price the dialog showed, so the player pays the amount agreed to. A failed check
// returns before anything is changed.
void BuyItemController::Confirm(PartType kind, const std::string& name, int price) {
    // The coins are tested again now: they may have dropped while the dialog was open.
    if (_playerGameModel.Coins.Value() < price) return;
    if (_isBusy && _isBusy()) return;
    // A second confirmation (a price button not yet refreshed) never buys beyond the limit.
    const ContentGroupItemUISettings* settings =
        _contents.empty() ? nullptr : _contents.front().GetItem(kind, name);
    const auto owned =
        _playerGameModel.InventoryModel ? _playerGameModel.InventoryModel->GetItem(name) : nullptr;
    // With MaxCount 1 and one piece owned, 1 >= 1 stops the purchase. An item not yet in the
    // inventory passes.
    if (settings && owned && owned->Count >= settings->MaxCount) return;
    ContentUI* panel = _contentsUI.empty() ? nullptr : _contentsUI.front();
    ContentItemUI* item = panel ? panel->GetItem(kind, name) : nullptr;
    // The piece first, in the inventory and on the panel: spending the coins saves the model with
    // both at once, and the price buttons worked out on that coin change see the new piece.
    if (_playerGameModel.InventoryModel) _playerGameModel.InventoryModel->AddItem(name, 1);
    if (item && item->ItemModel()) item->ItemModel()->AddItem();
    // Despite its name this spends the coins.
    _playerGameModel.GetCoins(price);
    _playerGameModel.PlayerSkinsModel.SetSkin(kind, name);
    // The skin was set after the coins were spent, so another save is needed to store it.
    _playerGameModel.Save();
    if (item) {
        item->UpdateView();
        // For these two kinds the group's toggle for the item is refreshed as well as the item's
        // own view.
        if (kind == PartType::Sticker || kind == PartType::Cargo)
            if (ContentGroupUI* group = panel->GetGroup(kind)) group->UpdateToggleItem(item);
    }
    AnalyticsEvents::Design(
        GameText::FormatText("Garage:BuyItem:{0}:{1}", {KindName(kind), AnalyticsEvents::Clean(name)}),
        static_cast<float>(price));
    AnalyticsEvents::CoinsSink(price, "Garage", name);
    AnalyticsEvents::Milestone("FirstItemBuy");
}

}  // namespace lh
