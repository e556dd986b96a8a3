/*
 * Fills a dialog's optional parts from the show arguments and reports a press of its ads button
 * through both the result and a flag.
 */
#include "game/level/play/MessageDialog.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace lh {

void MessageDialog::SetParts(Text* message, Text* playerCoins, Button* askForAdsButton) {
    _message = message;
    _playerCoins = playerCoins;
    _askForAdsButton = askForAdsButton;
}

void MessageDialog::Awake() {
    ConstructorDialogBase::Awake();
    if (_askForAdsButton) _askForAdsButton->OnClick.Add([this] { HelpByAds(); });
}

void MessageDialog::Show(const DialogArgs& args, DialogCallback closeResult) {
    ConstructorDialogBase::Show(args, std::move(closeResult));
    // Cleared on each show, so a reused dialog does not report the ads press of an earlier
    // opening.
    _closeByAds = false;
    const std::string message = GetValue<std::string>(args, "message");
    // An empty message leaves the text already in the dialog.
    if (!message.empty() && _message) _message->text = message;
    if (_playerCoins) _playerCoins->text = std::to_string(GetValue<int>(args, "coins"));
    if (_askForAdsButton) _askForAdsButton->gameObject().SetActive(GetValue<bool>(args, "ads"));
}

void MessageDialog::HelpByAds() {
    // Set before Finish, so whatever Finish calls already sees ClosedByAds() true.
    _closeByAds = true;
    Finish({{IsCancelKey, false}, {"ads", true}});
}

}  // namespace lh
