/*
 * Runs on enable: the state image is set to its start colour and recoloured in 0.2 seconds, while
 * the object's growth and the ring's fade share effectDuration and so end together.
 */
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
    if (Image* effect = effectImage.Get()) {
        effect->SetEnabled(true);
        // The starting alphas are kept because the setter overwrites them. The tween drives a
        // plain factor from 1 to 0, so a fill alpha of 0.8 is 0.4 halfway.
        const float fill = effect->color.a, line = effect->outlineColor.a;
        // Fill and outline fade together; once clear, the ring stops drawing and shrinks back
        // into its level.
        To(
            *effect, [] { return 1.0f; },
            [effect, fill, line](float k) {
                effect->color.a = fill * k;
                effect->outlineColor.a = line * k;
            },
            0, effectDuration)
            .SetUpdate(true)
            .OnComplete([this, effect] {
                effect->SetEnabled(false);
                transform().SetLocalScale({1, 1, 1});
            });
    }
}

}  // namespace lh
