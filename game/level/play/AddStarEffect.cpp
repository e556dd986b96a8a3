/*
 * Plays a half-second flash on an image for each add-star event, listening from Start until
 * OnDestroy.
 */
#include "game/level/play/AddStarEffect.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/base/EventManager.h"
#include "game/base/EventNames.h"

namespace lh {

void AddStarEffect::Start() {
    if (!image) image = GetComponent<Image>();
    if (!rt) rt = GetComponent<RectTransform>();
    EventManager::Subscribe(EventNames::eAddStar, {this, &AddStarEffect::OnAddStar});
}

void AddStarEffect::OnDestroy() {
    // Names the same object and method as the subscription in Start, so that this listener is the
    // one removed.
    EventManager::Unsubscribe(EventNames::eAddStar, {this, &AddStarEffect::OnAddStar});
}

void AddStarEffect::OnAddStar(const std::any&) {
    Image* img = image.Get();
    if (!img || !rt) return;
    // The previous flash ended with the image disabled and its alpha at 0, so both are restored
    // before the next.
    img->SetEnabled(true);
    img->color.a = 1;
    Transform& t = rt->transform();
    t.SetLocalScale({0.1f, 0.1f, 1});
    TweenScale(t, Vec3(2, 2, 1), 0.5f);
    To(
        *img, [img] { return img->color.a; }, [img](float a) { img->color.a = a; }, 0, 0.5f)
        .OnComplete([img] { img->SetEnabled(false); });
}

}  // namespace lh
