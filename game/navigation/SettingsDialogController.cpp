/*
 * Carries the music and sound settings both ways between the player model and the dialog's
 * switches. Initialize copies the model into the switches and then listens; each later change goes
 * into the model and is saved.
 */
#include "game/navigation/SettingsDialogController.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/ui/Toggle.h"
#include "game/navigation/SettingsDialogView.h"
#include "game/progress/PlayerGameModel.h"
#include "game/services/ConstructorDialogs.h"

namespace lh {

SettingsDialogController::SettingsDialogController(ConstructorDialogs& dialogs,
                                                   PlayerGameModel& playerGameModel)
    : _dialogs(&dialogs), _playerGameModel(playerGameModel) {}

void SettingsDialogController::Initialize() {
    ConstructorDialogs* dialogs = _dialogs.Get();
    // A missing host, a missing dialog and a dialog of another type all end up as null here.
    auto* view =
        dialogs ? dynamic_cast<SettingsDialogView*>(dialogs->GetDialog(std::string(SettingsDialogView::Name)))
                : nullptr;
    if (!view || !view->MusicToggle() || !view->SoundToggle()) {
        Log::Error("SettingsDialogController: the scene has no settings dialog with its two switches");
        return;
    }
    // Set only once both switches are known to exist; Dispose takes an empty reference to mean
    // there is nothing to detach.
    _view = view;
    // The switches are set before the handlers are added, so showing the saved values does not
    // trigger a save.
    view->MusicToggle()->SetIsOn(_playerGameModel.IsMusic.Value());
    view->SoundToggle()->SetIsOn(_playerGameModel.IsSound.Value());
    _musicHandler =
        view->MusicToggle()->OnValueChanged.Add([this](bool on) { OnMusicToggleValueChanged(on); });
    _soundHandler =
        view->SoundToggle()->OnValueChanged.Add([this](bool on) { OnSoundToggleValueChanged(on); });
}

void SettingsDialogController::Dispose() {
    SettingsDialogView* view = _view.Get();
    if (!view) return;
    if (Toggle* t = view->MusicToggle()) t->OnValueChanged.Remove(_musicHandler);
    if (Toggle* t = view->SoundToggle()) t->OnValueChanged.Remove(_soundHandler);
    _view.Reset();
}

void SettingsDialogController::OnMusicToggleValueChanged(bool isOn) {
    _playerGameModel.IsMusic.SetValue(isOn);
    // Saving comes after the value is set, so the new choice is included.
    _playerGameModel.Save();
}

void SettingsDialogController::OnSoundToggleValueChanged(bool isOn) {
    _playerGameModel.IsSound.SetValue(isOn);
    _playerGameModel.Save();
}

}  // namespace lh
