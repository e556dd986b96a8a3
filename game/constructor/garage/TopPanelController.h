#pragma once
// The garage's coin counter: the player's coins, rewritten on every change.
#include "engine/core/Event.h"
#include "engine/di/IDisposable.h"
#include "engine/di/IInitializable.h"

namespace lh {

class ContentUI;
class PlayerGameModel;

class TopPanelController : public IInitializable, public IDisposable {
public:
    // Both must outlive the controller.
    TopPanelController(ContentUI& contentUI, PlayerGameModel& playerData);
    ~TopPanelController() override;

    void Initialize() override;
    void Dispose() override;

private:
    void Show(int coins);

    ContentUI& _contentUI;
    PlayerGameModel& _playerData;
    Event<int>::Id _handler = 0;
};

}  // namespace lh
