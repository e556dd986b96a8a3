#pragma once
// "Buy this item for N coins?": the item's picture and price; its buy button confirms, the
// close button cancels.
#include "engine/core/Ref.h"
#include "game/services/ConstructorDialogBase.h"

namespace lh {

class Image;
class Text;

class BuyItemDialog : public ConstructorDialogBase {
public:
    void SetParts(Button* buyButton, Text* price, Image* icon);
    // Base show; "price" (int) as the localized price text, "icon" (a Texture) as the picture.
    void Show(const DialogArgs& args, DialogCallback closeResult) override;
    // Closes and lets go of the picture.
    void Close(bool isCanceled) override;

protected:
    void Awake() override;
    Button* DefaultButton() const override { return _buyButton.Get(); }

private:
    Ref<Button> _buyButton;
    Ref<Text> _price;
    Ref<Image> _icon;
};

}  // namespace lh
