#pragma once
// Wears the sticker or cargo skin the player taps in the parts panel, and saves the choice.
#include <string>

#include "engine/di/IDisposable.h"
#include "engine/di/IInitializable.h"
#include "game/constructor/PartType.h"

namespace lh {

class ContentUI;
class PlayerGameModel;

class SkinItemsController : public IInitializable, public IDisposable {
public:
    // Both must outlive the controller.
    SkinItemsController(ContentUI& inventoryUI, PlayerGameModel& playerGameModel);
    ~SkinItemsController() override;

    void Initialize() override;
    void Dispose() override;

private:
    void ItemToggled(PartType kind, const std::string& name);

    ContentUI& _inventoryUI;
    PlayerGameModel& _playerGameModel;
    bool _following = false;
};

}  // namespace lh
