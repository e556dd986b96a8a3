/*
 * A level gift that shows "x2" in the gift dialog and, once claimed, pays the amount the win
 * dialog reports.
 */
#include "game/rewards/X2CoinsGift.h"

#include "engine/ui/Text.h"
#include "game/analytics/AnalyticsEvents.h"
#include "game/level/play/WinDialog.h"
#include "game/rewards/GiftDialogUI.h"

namespace lh {

void X2CoinsGift::Apply(DiContainer& container, RectTransform& parentTransform) {
    LevelGift::Apply(container, parentTransform);
    if (GiftDialogUI* dialog = Dialog())
        if (Text* value = dialog->ValueText()) value->text = "x2";
}

void X2CoinsGift::OnClaimed() {
    PlayerGameModel* model = Model();
    WinDialog* win = Win();
    // Without both the model and the win dialog nothing is paid or shown.
    if (!model || !win) return;
    // Read once, so the sums paid and shown agree.
    const int amount = win->LevelCoins();
    PayCoins(*model, amount, AnalyticsEvents::ItemGift, AnalyticsEvents::X2CoinsGiftItem);
    ShowPaidCoins(amount);
}

}  // namespace lh
