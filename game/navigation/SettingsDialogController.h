#pragma once
// Ties the settings dialog's switches to the player's music and sound switches: shows the
// saved values, and stores every change at once (the sound manager follows the switches).
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/di/IDisposable.h"
#include "engine/di/IInitializable.h"

namespace lh {

class ConstructorDialogs;
class PlayerGameModel;
class SettingsDialogView;

class SettingsDialogController : public IInitializable, public IDisposable {
public:
    // The host is held weakly; the model must outlive the controller.
    SettingsDialogController(ConstructorDialogs& dialogs, PlayerGameModel& playerGameModel);

    // Finds the dialog "Settings", sets its switches, then listens to them.
    void Initialize() override;
    void Dispose() override;

private:
    void OnMusicToggleValueChanged(bool isOn);
    void OnSoundToggleValueChanged(bool isOn);

    Ref<ConstructorDialogs> _dialogs;
    PlayerGameModel& _playerGameModel;
    Ref<SettingsDialogView> _view;
    Event<bool>::Id _musicHandler = 0;
    Event<bool>::Id _soundHandler = 0;
};

}  // namespace lh
