#pragma once
// Keeps the parts panel in step with the vehicle and the coins: a part made by the factory
// takes one piece of its item, a part destroyed gives it back, and after each change (and each
// coin change) the price buttons are worked out again and the panel refreshed.
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/di/IDisposable.h"
#include "engine/di/IInitializable.h"
#include "game/constructor/garage/ItemBuyButtonState.h"

namespace lh {

class ContentGroupItemUIModel;
class ContentUI;
class ContentUIModel;
class IVehiclePart;
class IVehiclePartFactory;
class PlayerGameModel;
struct ContentUISettings;

class ContentController : public IInitializable, public IDisposable {
public:
    static constexpr const char* InventoryName = "Inventory";

    // Everything given must outlive the controller.
    ContentController(const std::vector<ContentUISettings>& settings, std::vector<ContentUI*> contentsUI,
                      std::vector<std::shared_ptr<ContentUIModel>> contentsUIModels,
                      PlayerGameModel& playerGameModel, IVehiclePartFactory& partsFactory);
    ~ContentController() override;

    // Shows every panel with its model and price buttons, and follows the coins.
    void Initialize() override;
    void Dispose() override;
    // The price button state of one item of the panel.
    ItemBuyButtonState BuyState(const ContentGroupItemUIModel& item) const;

private:
    void PartCreated(IVehiclePart* part);
    void PartDestroyed(IVehiclePart* part);
    void CoinsChanged(int coins);
    void RecomputeBuyButtons();
    void Refresh();

    const std::vector<ContentUISettings>& _settings;
    std::vector<ContentUI*> _contentsUI;
    std::vector<std::shared_ptr<ContentUIModel>> _contentsUIModels;
    std::shared_ptr<ContentUIModel> _inventoryModel;
    ContentUI* _inventoryUI = nullptr;
    PlayerGameModel& _playerGameModel;
    IVehiclePartFactory& _partsFactory;
    Event<int>::Id _coinsHandler = 0;
};

}  // namespace lh
