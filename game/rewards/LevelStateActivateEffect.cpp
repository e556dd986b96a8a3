#include "game/rewards/LevelStateActivateEffect.h"

#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Image.h"

namespace lh {

void LevelStateActivateEffect::OnEnable() {
    if (!effectImage) effectImage = GetComponent<Image>();
    if (Image* state = stateImage.Get()) {
        state->color = fromColor;
        To(
            *state, [state] { return state->color; }, [state](Color c) { state->color = c; }, toColor, 0.2f)
            .SetUpdate(true);
    }
    TweenScale(transform(), scaleFactor, effectDuration).SetUpdate(true);
    if (Image* effect = effectImage.Get())
        To(
            *effect, [effect] { return effect->color.a; }, [effect](float a) { effect->color.a = a; }, 0,
            effectDuration)
            .SetUpdate(true);
}

}  // namespace lh
