/*
 * Slides a panel sideways by tweening its anchored x to the open or closed place.
 */
#include "game/editor/SlidingPanel.h"

#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/RectTransform.h"

namespace lh {

void SlidingPanel::ChangePosition() {
    ChangePosition(!isOpen);
}

void SlidingPanel::ChangePosition(bool toOpen) {
    // Set as the slide starts, not when it ends, so a toggle halfway turns the panel back.
    isOpen = toOpen;
    RectTransform* rt = GetComponent<RectTransform>();
    if (!rt) return;
    To(
        *rt, [rt] { return rt->anchoredPosition.x; }, [rt](float x) { rt->anchoredPosition.x = x; },
        toOpen ? openPositionPoint : closePositionPoint, SlideSeconds);
}

}  // namespace lh
