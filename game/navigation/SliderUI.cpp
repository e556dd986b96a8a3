/*
 * Turns button clicks and horizontal drags into the same two paging events, so a listener need not
 * know which input was used.
 */
#include "game/navigation/SliderUI.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"

namespace lh {

Transform* SliderUI::PanelsParent() const {
    GameObject* go = _parts.panelsParent.Get();
    return go ? &go->transform() : nullptr;
}

Transform* SliderUI::PaginationParent() const {
    GameObject* go = _parts.paginationParent.Get();
    return go ? &go->transform() : nullptr;
}

void SliderUI::Awake() {
    if (Button* next = Next()) next->OnClick.Add([this] { OnNextPanel(); });
    if (Button* prev = Prev()) prev->OnClick.Add([this] { OnPrevPanel(); });
}

void SliderUI::OnBeginDrag(const PointerEventData& data) {
    _startDragPosition = data.position;
}

// Only x is compared: a drag from 300 to 299 pages on, while one that ends at 300 again, even a
// purely vertical one, pages back.
void SliderUI::OnEndDrag(const PointerEventData& data) {
    if (data.position.x < _startDragPosition.x)
        OnNextPanel();
    else
        OnPrevPanel();
}

}  // namespace lh
