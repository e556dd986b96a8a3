/*
 * Turns part and coin events into counts and price button states held in the inventory model, then
 * has the panel draw that model. The constructor finds the inventory model and panel by name and
 * starts listening to the factory, while Initialize builds the panels and starts listening to the
 * coins. Button states live in the model and the views only copy them, so they must be recomputed
 * before a view is updated.
 */
#include "game/constructor/garage/ContentController.h"

#include "engine/core/Log.h"
#include "game/constructor/ContentUISettings.h"
#include "game/constructor/IVehiclePart.h"
#include "game/constructor/IVehiclePartFactory.h"
#include "game/constructor/garage/ContentGroupItemUIModel.h"
#include "game/constructor/garage/ContentItemUI.h"
#include "game/constructor/garage/ContentUI.h"
#include "game/constructor/garage/ContentUIModel.h"
#include "game/progress/PlayerGameModel.h"

namespace lh {

ContentController::ContentController(const std::vector<ContentUISettings>& settings,
                                     std::vector<ContentUI*> contentsUI,
                                     std::vector<std::shared_ptr<ContentUIModel>> contentsUIModels,
                                     PlayerGameModel& playerGameModel, IVehiclePartFactory& partsFactory)
    : _settings(settings),
      _contentsUI(std::move(contentsUI)),
      _contentsUIModels(std::move(contentsUIModels)),
      _playerGameModel(playerGameModel),
      _partsFactory(partsFactory) {
    // If several entries carry the name, the last one wins. With no match the pointer stays null,
    // and the handlers then leave the counts and the panel alone.
    for (const auto& model : _contentsUIModels)
        if (model && model->Name == InventoryName) _inventoryModel = model;
    for (ContentUI* ui : _contentsUI)
        if (ui && ui->Name() == InventoryName) _inventoryUI = ui;
    // Subscribing here rather than in Initialize means that parts made before the panels are built
    // are already taken off the free count.
    _partsFactory.OnPostCreate().Add(this, &ContentController::PartCreated);
    _partsFactory.OnPreDestroy().Add(this, &ContentController::PartDestroyed);
}

ContentController::~ContentController() {
    Dispose();
    _partsFactory.OnPostCreate().Remove(this, &ContentController::PartCreated);
    _partsFactory.OnPreDestroy().Remove(this, &ContentController::PartDestroyed);
}

void ContentController::Initialize() {
    // A zero id means not subscribed, so a repeated Initialize does not react twice to one coin
    // change.
    if (!_coinsHandler)
        _coinsHandler = _playerGameModel.Coins.OnValueChanged.Add([this](int c) { CoinsChanged(c); });
    for (const ContentUISettings& content : _settings) {
        ContentUI* panel = nullptr;
        for (ContentUI* ui : _contentsUI)
            if (ui && ui->Name() == content.Name) panel = ui;
        if (!panel) continue;
        panel->Initialize(content);
        // Must sit between the two panel calls: BuyState hides the button of an item that has no
        // view yet, and UpdateView copies the state into the button.
        RecomputeBuyButtons();
        for (const auto& model : _contentsUIModels)
            if (model && model->Name == content.Name) panel->UpdateView(model);
    }
}

void ContentController::Dispose() {
    // Lets the destructor call this again after an explicit Dispose. Only the coins are released
    // here; the factory events stay connected until destruction.
    if (!_coinsHandler) return;
    _playerGameModel.Coins.OnValueChanged.Remove(_coinsHandler);
    _coinsHandler = 0;
}

void ContentController::PartCreated(IVehiclePart* part) {
    if (!_inventoryModel) return;
    // A part whose name is not in the inventory changes no count and causes no redraw.
    if (auto item = _inventoryModel->GetPartByName(part->PartName())) {
        item->DecCurrentCount();
        RecomputeBuyButtons();
        Refresh();
    }
}

void ContentController::PartDestroyed(IVehiclePart* part) {
    if (!_inventoryModel) return;
    if (auto item = _inventoryModel->GetPartByName(part->PartName())) {
        item->IncCurrentCount();
        RecomputeBuyButtons();
        Refresh();
    }
}

void ContentController::CoinsChanged(int /*coins*/) {
    RecomputeBuyButtons();
    Refresh();
}

void ContentController::RecomputeBuyButtons() {
    if (!_inventoryModel) return;
    for (const auto& item : _inventoryModel->GetAllItems()) item->BuyButtonState = BuyState(*item);
}

// With MaxCount 3, Count 2, no free piece and a price of 50, 49 coins give NotInteractable and 50
// give Interactable. One free piece, or a third owned one, gives Hidden whatever the coins.
ItemBuyButtonState ContentController::BuyState(const ContentGroupItemUIModel& item) const {
    if (!_inventoryUI || !_inventoryUI->GetItem(item.Name)) return ItemBuyButtonState::Hidden;
    // The limit is read from the first settings entry, so the order of the settings matters here,
    // unlike the matching by name in Initialize.
    const ContentGroupItemUISettings* settings =
        _settings.empty() ? nullptr : _settings.front().GetItem(item.Name);
    if (!settings) {
        Log::Error("Can't find settings for item " + item.Name);
        return ItemBuyButtonState::Hidden;
    }
    if (item.Count >= settings->MaxCount) return ItemBuyButtonState::Hidden;
    // A piece is still available: buying is offered only once none is left.
    if (item.CurrentCount() > 0) return ItemBuyButtonState::Hidden;
    return _playerGameModel.Coins.Value() < item.Price ? ItemBuyButtonState::NotInteractable
                                                       : ItemBuyButtonState::Interactable;
}

void ContentController::Refresh() {
    if (_inventoryUI && _inventoryModel) _inventoryUI->UpdateView(_inventoryModel);
}

}  // namespace lh
