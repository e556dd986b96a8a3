/*
 * Shows a blueprint's price and closes as accepted when the buy button is clicked; opening,
 * closing and the result callback are left to the base dialog. The parts must be set before Awake,
 * which subscribes to the button.
 */
#include "game/constructor/garage/BuyBlueprintDialog.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/services/GameText.h"

namespace lh {

void BuyBlueprintDialog::SetParts(Button* buyButton, Text* price) {
    _buyButton = buyButton;
    _price = price;
}

void BuyBlueprintDialog::Awake() {
    ConstructorDialogBase::Awake();
    if (_buyButton) _buyButton->OnClick.Add([this] { Close(false); });
}

void BuyBlueprintDialog::Show(const DialogArgs& args, DialogCallback closeResult) {
    ConstructorDialogBase::Show(args, std::move(closeResult));
    if (args.count("price") && _price)
        _price->text = GameText::Format(GameText::PriceCoins, {std::to_string(GetValue<int>(args, "price"))});
}

}  // namespace lh
