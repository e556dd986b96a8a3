#pragma once
// The level screen's yes/no dialog: a message and the player's coins; yes confirms, the
// base's close button cancels.
#include "engine/core/Ref.h"
#include "game/services/ConstructorDialogBase.h"

namespace lh {

class Text;

class AskDialog : public ConstructorDialogBase {
public:
    void SetParts(Button* yesButton, Text* message, Text* playerCoins);

    // Base show; "message" (string, when not empty) and "coins" (int, 0 when missing) are shown.
    void Show(const DialogArgs& args, DialogCallback closeResult) override;

protected:
    void Awake() override;
    // Enter says yes.
    Button* DefaultButton() const override;

private:
    Ref<Button> _yesButton;
    Ref<Text> _message;
    Ref<Text> _playerCoins;
};

}  // namespace lh
