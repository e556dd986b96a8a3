#pragma once
// The level slider screen around the slider: background, return button, stars and coins.
#include <utility>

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
        Ref<lh::Background> background;
        Ref<Button> returnButton;
        Ref<Text> starsCountText;
        Ref<Text> coinsCountText;
    };
    void SetParts(Parts parts) { _parts = std::move(parts); }

    lh::Background* Background() const { return _parts.background.Get(); }
    Button* ReturnButton() const { return _parts.returnButton.Get(); }
    Text* StarsCountText() const { return _parts.starsCountText.Get(); }
    Text* CoinsCountText() const { return _parts.coinsCountText.Get(); }

private:
    Parts _parts;
};

}  // namespace lh
