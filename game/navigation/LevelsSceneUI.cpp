/*
 * Takes the level slider screen's four part references out of the bundle it is given, one by one.
 */
#include "game/navigation/LevelsSceneUI.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/navigation/Background.h"

namespace lh {

void LevelsSceneUI::SetParts(const Parts& parts) {
    _background = parts.background;
    _returnButton = parts.returnButton;
    _starsCountText = parts.starsCountText;
    _coinsCountText = parts.coinsCountText;
}

}  // namespace lh
