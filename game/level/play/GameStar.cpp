/*
 * Reveals a star with two tweens started together: the fade ends first, while the growth
 * overshoots full size slightly before settling.
 */
#include "game/level/play/GameStar.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Graphic.h"

namespace lh {

void GameStar::EnableStar() {
    Graphic* img = image ? image.Get() : GetComponent<Graphic>();
    if (!img) return;
    To(
        *img, [img] { return img->color.a; }, [img](float a) { img->color.a = a; }, 1, 0.2f);
    TweenScale(img->transform(), 1.0f, 0.5f).SetEase(Ease::OutBack);
}

}  // namespace lh
