/*
 * Shows a fixed number of coins in the gift dialog and pays the same number on the claim; both
 * read one field, so the template has to be read before the dialog is filled.
 */
#include "game/rewards/PlusCoinsGift.h"

#include "engine/base/Str.h"
#include "engine/resources/FieldReader.h"
#include "engine/ui/Text.h"
#include "game/analytics/AnalyticsEvents.h"
#include "game/rewards/GiftDialogUI.h"

namespace lh {

void PlusCoinsGift::ReadTemplate(const FieldReader& f) {
    LevelGift::ReadTemplate(f);
    f.Read("_coinsToAdd", _coinsToAdd);
}

void PlusCoinsGift::Apply(DiContainer& container, RectTransform& parentTransform) {
    LevelGift::Apply(container, parentTransform);
    if (GiftDialogUI* dialog = Dialog())
        if (Text* value = dialog->ValueText()) value->text = Cat("+", _coinsToAdd);
}

void PlusCoinsGift::OnClaimed() {
    PlayerGameModel* model = Model();
    // Without a player model nothing is paid, and no paid amount is shown either.
    if (!model) return;
    PayCoins(*model, _coinsToAdd, AnalyticsEvents::ItemGift, AnalyticsEvents::PlusCoinsGiftItem);
    ShowPaidCoins(_coinsToAdd);
}

}  // namespace lh
