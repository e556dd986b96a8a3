/*
 * Adds a yes button, a message and a coin display to the base dialog. SetParts must run before
 * Awake, which attaches the click handler only if the button is already known.
 */
#include "game/level/play/AskDialog.h"

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/services/SoundManager.h"

namespace lh {

void AskDialog::SetParts(Button* yesButton, Text* message, Text* playerCoins) {
    _yesButton = yesButton;
    _message = message;
    _playerCoins = playerCoins;
}

void AskDialog::Awake() {
    ConstructorDialogBase::Awake();
    if (_yesButton)
        _yesButton->OnClick.Add([this] {
            SoundManager::PlaySound(SoundManager::buttonClick());
            // False is the result that stands for yes here.
            Close(false);
        });
}

Button* AskDialog::DefaultButton() const {
    return _yesButton.Get();
}

void AskDialog::Show(const DialogArgs& args, DialogCallback closeResult) {
    ConstructorDialogBase::Show(args, std::move(closeResult));
    const std::string message = GetValue<std::string>(args, "message");
    // An empty message leaves the label's present text, whereas the coins are written on each
    // show.
    if (!message.empty() && _message) _message->text = message;
    if (_playerCoins) _playerCoins->text = std::to_string(GetValue<int>(args, "coins"));
}

}  // namespace lh
