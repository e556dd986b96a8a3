#include "game/navigation/SliderUI.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"

namespace lh {

void SliderUI::SetParts(Parts parts) {
    _levelsByPanel = parts.levelsByPanel;
    _panelsParent = parts.panelsParent ? &parts.panelsParent->gameObject() : nullptr;
    _panelPrefab = std::move(parts.panelPrefab);
    _iconPrefab = std::move(parts.iconPrefab);
    _scrollRect = parts.scrollRect;
    _next = parts.next;
    _prev = parts.prev;
    _paginationParent = parts.paginationParent ? &parts.paginationParent->gameObject() : nullptr;
    _paginationPointPrefab = std::move(parts.paginationPointPrefab);
}

Transform* SliderUI::PanelsParent() const {
    GameObject* go = _panelsParent.Get();
    return go ? &go->transform() : nullptr;
}

Transform* SliderUI::PaginationParent() const {
    GameObject* go = _paginationParent.Get();
    return go ? &go->transform() : nullptr;
}

void SliderUI::Awake() {
    if (Button* next = _next.Get()) next->OnClick.Add([this] { OnNextPanel(); });
    if (Button* prev = _prev.Get()) prev->OnClick.Add([this] { OnPrevPanel(); });
}

void SliderUI::OnBeginDrag(const PointerEventData& data) {
    _startDragPosition = data.position;
}

void SliderUI::OnEndDrag(const PointerEventData& data) {
    if (data.position.x < _startDragPosition.x)
        OnNextPanel();
    else
        OnPrevPanel();
}

}  // namespace lh
