/*
 * Shows an item's price and picture and closes as accepted when the buy button is clicked. Showing
 * fills the parts after the base has opened the dialog, and closing clears the picture after the
 * base has closed it. The parts must be set before Awake, which subscribes to the button.
 */
#include "game/constructor/garage/BuyItemDialog.h"

#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/services/GameText.h"

namespace lh {

void BuyItemDialog::SetParts(Button* buyButton, Text* price, Image* icon) {
    _buyButton = buyButton;
    _price = price;
    _icon = icon;
}

void BuyItemDialog::Awake() {
    ConstructorDialogBase::Awake();
    if (_buyButton) _buyButton->OnClick.Add([this] { Close(false); });
}

void BuyItemDialog::Show(const DialogArgs& args, DialogCallback closeResult) {
    ConstructorDialogBase::Show(args, std::move(closeResult));
    if (_price)
        _price->text = GameText::Format(GameText::PriceCoins, {std::to_string(GetValue<int>(args, "price"))});
    if (Image* icon = _icon.Get()) {
        icon->sprite = GetValue<Texture>(args, "icon");
        icon->preserveAspect = true;
        // Without a picture the image is made fully transparent; white draws the texture in its
        // own colours.
        icon->color = icon->sprite.Empty() ? Color::Clear() : Color::White();
    }
}

void BuyItemDialog::Close(bool isCanceled) {
    ConstructorDialogBase::Close(isCanceled);
    if (Image* icon = _icon.Get()) icon->sprite = Texture{};
}

}  // namespace lh
