#pragma once
// Buys catalogue items with coins through the "BuyItem" dialog. A purchase is saved in one go:
// the piece and the spent coins reach the store together or not at all.
#include <functional>
#include <string>
#include <vector>

#include "engine/di/IDisposable.h"
#include "engine/di/IInitializable.h"
#include "game/constructor/PartType.h"

namespace lh {

class ConstructorDialogs;
class ContentUI;
class PlayerGameModel;
struct ContentUISettings;

class BuyItemController : public IInitializable, public IDisposable {
public:
    static constexpr const char* InventoryName = "Inventory";
    static constexpr const char* BuyItemDialogName = "BuyItem";

    // Everything given must outlive the controller. `isBusy`, when given, holds purchases back
    // while the garage is saving or building.
    BuyItemController(std::vector<ContentUI*> contentsUI, PlayerGameModel& playerGameModel,
                      ConstructorDialogs& dialogs, const std::vector<ContentUISettings>& contents,
                      std::function<bool()> isBusy = nullptr);
    ~BuyItemController() override;

    void Initialize() override;
    void Dispose() override;
    // Opens the dialog for the item.
    void ItemBuy(PartType kind, const std::string& name);
    // The dialog was confirmed: buys the item when the coins still cover its price.
    void Confirm(PartType kind, const std::string& name, int price);

private:
    std::vector<ContentUI*> _contentsUI;
    PlayerGameModel& _playerGameModel;
    ConstructorDialogs& _dialogs;
    const std::vector<ContentUISettings>& _contents;
    std::function<bool()> _isBusy;
    bool _following = false;
};

}  // namespace lh
