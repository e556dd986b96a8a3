#pragma once
// Buys new blueprint slots: the New button shows the rising price and can be pressed while the
// coins cover it and the garage has room; the "BuyBlueprint" dialog confirms.
#include "engine/core/Event.h"
#include "engine/di/IDisposable.h"
#include "engine/di/IInitializable.h"

namespace lh {

class ConstructorDialogs;
class ConstructorDownPanel;
class ConstructorGarageUI;
class GarageController;
class PlayerGameModel;
struct BluePrintSettings;

class BuyBlueprintController : public IInitializable, public IDisposable {
public:
    static constexpr const char* BuyBlueprintDialogName = "BuyBlueprint";

    // Everything given must outlive the controller.
    BuyBlueprintController(ConstructorDialogs& dialogs, ConstructorDownPanel& downPanelUI,
                           GarageController& garageController, const BluePrintSettings& bluePrintSettings,
                           PlayerGameModel& playerGameModel, ConstructorGarageUI& garageUI);
    ~BuyBlueprintController() override;

    void Initialize() override;
    void Dispose() override;
    // The price of the next blueprint.
    int CurrentPrice() const;
    bool CanBuy() const;
    void UpdateNewButton();
    void OpenBuyDialog();
    // The dialog was confirmed: buys when it still can and the garage is idle.
    void Confirm();

private:
    ConstructorDialogs& _dialogs;
    ConstructorDownPanel& _downPanelUI;
    GarageController& _garageController;
    const BluePrintSettings& _bluePrintSettings;
    PlayerGameModel& _playerGameModel;
    ConstructorGarageUI& _garageUI;
    Event<>::Id _newHandler = 0;
    Event<int>::Id _coinsHandler = 0;
    bool _following = false;
};

}  // namespace lh
