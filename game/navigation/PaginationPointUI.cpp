/*
 * Makes the dot's active view transparent on waking, leaving its colour otherwise unchanged.
 */
#include "game/navigation/PaginationPointUI.h"

#include "engine/ui/Image.h"

namespace lh {

void PaginationPointUI::Awake() {
    if (Image* view = _activeView.Get()) view->color.a = 0;
}

}  // namespace lh
