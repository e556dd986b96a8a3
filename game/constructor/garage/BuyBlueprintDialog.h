#pragma once
// "Buy a new blueprint for N coins?": its buy button confirms, the close button cancels.
#include "engine/core/Ref.h"
#include "game/services/ConstructorDialogBase.h"

namespace lh {

class Text;

class BuyBlueprintDialog : public ConstructorDialogBase {
public:
    void SetParts(Button* buyButton, Text* price);
    // Base show; "price" (int) is shown as the localized price text.
    void Show(const DialogArgs& args, DialogCallback closeResult) override;

protected:
    void Awake() override;
    Button* DefaultButton() const override { return _buyButton.Get(); }

private:
    Ref<Button> _buyButton;
    Ref<Text> _price;
};

}  // namespace lh
