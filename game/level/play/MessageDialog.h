#pragma once
// The level screen's message dialog: a message, the player's coins and, when asked for, a
// button that closes it with "ads" (the caller then plays a rewarded ad).
#include "engine/core/Ref.h"
#include "game/services/ConstructorDialogBase.h"

namespace lh {

class Text;

class MessageDialog : public ConstructorDialogBase {
public:
    void SetParts(Text* message, Text* playerCoins, Button* askForAdsButton);

    // Base show; "message", "coins" as in AskDialog; the ads button shows when "ads" is true.
    void Show(const DialogArgs& args, DialogCallback closeResult) override;
    // Closes with "isCancel" false and "ads" true.
    void HelpByAds();
    bool ClosedByAds() const { return _closeByAds; }

protected:
    void Awake() override;

private:
    Ref<Text> _message;
    Ref<Text> _playerCoins;
    Ref<Button> _askForAdsButton;
    bool _closeByAds = false;
};

}  // namespace lh
