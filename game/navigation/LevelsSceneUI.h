#pragma once
// The level slider screen around the slider: background, return button, stars and coins.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace lh {

class Background;
class Button;
class Text;

class LevelsSceneUI : public Component {
public:
    // The screen's parts (set by the scene).
    struct Parts {
        Background* background = nullptr;
        Button* returnButton = nullptr;
        Text* starsCountText = nullptr;
        Text* coinsCountText = nullptr;
    };
    void SetParts(const Parts& parts);

    lh::Background* Background() const { return _background.Get(); }
    Button* ReturnButton() const { return _returnButton.Get(); }
    Text* StarsCountText() const { return _starsCountText.Get(); }
    Text* CoinsCountText() const { return _coinsCountText.Get(); }

private:
    Ref<lh::Background> _background;
    Ref<Button> _returnButton;
    Ref<Text> _starsCountText;
    Ref<Text> _coinsCountText;
};

}  // namespace lh
