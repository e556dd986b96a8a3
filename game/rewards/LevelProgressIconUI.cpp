/*
 * Drives one cell of the progress strip by changing the number, prize picture and reached mark
 * handed over in SetParts. Each part is held weakly and a missing one is skipped, so a cell may
 * lack some of them.
 */
#include "game/rewards/LevelProgressIconUI.h"

#include <string>

#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/rewards/LevelStateActivateEffect.h"

namespace lh {

void LevelProgressIconUI::SetLevelNumber(int number) {
    if (Text* text = _parts.levelNumber.Get()) text->text = std::to_string(number);
}

void LevelProgressIconUI::AddGift(const Texture& sprite) {
    Image* prize = _parts.prizeSprite.Get();
    if (!prize) return;
    prize->sprite = sprite;
    prize->gameObject().SetActive(true);
}

void LevelProgressIconUI::ActivateGift() {
    Image* prize = _parts.prizeSprite.Get();
    if (!prize) return;
    // Growth and fade share one duration and so end together; with the defaults the picture
    // doubles in size over one second.
    TweenScale(prize->transform(), effectActivatePrizeScaleFactor, effectActivatePrizeDuration)
        .SetUpdate(true);
    // Once faded out the grown picture is put away.
    To(
        *prize, [prize] { return prize->color.a; }, [prize](float a) { prize->color.a = a; }, 0,
        effectActivatePrizeDuration)
        .SetUpdate(true)
        .OnComplete([prize] { prize->gameObject().SetActive(false); });
}

void LevelProgressIconUI::ActivateState() {
    // The mark's object is built inactive, and activating it is all that is done here to show it.
    if (LevelStateActivateEffect* state = _parts.stateImage.Get()) state->gameObject().SetActive(true);
}

}  // namespace lh
