#pragma once
// The level slider's scroll view (on the scroll view's own object, added before its ScrollRect so
// that it takes the drags): next and previous buttons and swipes raise OnNextPanel and
// OnPrevPanel, and the pages move only by paging; it holds the templates of the pages, icons
// and pagination dots.
#include <utility>

#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "game/navigation/UiTemplate.h"

namespace lh {

class Button;
class ScrollRect;

class SliderUI : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    Event<> OnNextPanel;
    Event<> OnPrevPanel;

    // The slider's parts and templates (set before it is created). The pagination parent and
    // dot template are optional; the parents are the objects the pages and dots go under.
    struct Parts {
        int levelsByPanel = 10;
        Ref<GameObject> panelsParent;
        UiTemplate panelPrefab;
        UiTemplate iconPrefab;
        Ref<ScrollRect> scrollRect;
        Ref<Button> next;
        Ref<Button> prev;
        Ref<GameObject> paginationParent;
        UiTemplate paginationPointPrefab;
    };
    void SetParts(Parts parts) { _parts = std::move(parts); }

    int LevelsByPanel() const { return _parts.levelsByPanel; }
    Transform* PanelsParent() const;
    const UiTemplate& PanelPrefab() const { return _parts.panelPrefab; }
    const UiTemplate& IconPrefab() const { return _parts.iconPrefab; }
    ScrollRect* GetScrollRect() const { return _parts.scrollRect.Get(); }
    Button* Next() const { return _parts.next.Get(); }
    Button* Prev() const { return _parts.prev.Get(); }
    Transform* PaginationParent() const;
    const UiTemplate& PaginationPointPrefab() const { return _parts.paginationPointPrefab; }

    // A swipe: its start is kept; at its end a move to the left pages on, anything else back.
    void OnBeginDrag(const PointerEventData& data) override;
    void OnDrag(const PointerEventData&) override {}
    void OnEndDrag(const PointerEventData& data) override;

protected:
    // Routes the buttons.
    void Awake() override;

private:
    Parts _parts;
    Vec2 _startDragPosition;
};

}  // namespace lh
