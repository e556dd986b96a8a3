#pragma once
// The level slider's scroll view (on the scroll view's own object, added before its ScrollRect so
// that it takes the drags): next and previous buttons and swipes raise OnNextPanel and
// OnPrevPanel, and the pages move only by paging; it holds the templates of the pages, icons
// and pagination dots.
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
    // dot template are optional.
    struct Parts {
        int levelsByPanel = 10;
        Transform* panelsParent = nullptr;
        UiTemplate panelPrefab;
        UiTemplate iconPrefab;
        ScrollRect* scrollRect = nullptr;
        Button* next = nullptr;
        Button* prev = nullptr;
        Transform* paginationParent = nullptr;
        UiTemplate paginationPointPrefab;
    };
    void SetParts(Parts parts);

    int LevelsByPanel() const { return _levelsByPanel; }
    Transform* PanelsParent() const;
    const UiTemplate& PanelPrefab() const { return _panelPrefab; }
    const UiTemplate& IconPrefab() const { return _iconPrefab; }
    ScrollRect* GetScrollRect() const { return _scrollRect.Get(); }
    Button* Next() const { return _next.Get(); }
    Button* Prev() const { return _prev.Get(); }
    Transform* PaginationParent() const;
    const UiTemplate& PaginationPointPrefab() const { return _paginationPointPrefab; }

    // A swipe: its start is kept; at its end a move to the left pages on, anything else back.
    void OnBeginDrag(const PointerEventData& data) override;
    void OnDrag(const PointerEventData&) override {}
    void OnEndDrag(const PointerEventData& data) override;

protected:
    // Routes the buttons.
    void Awake() override;

private:
    int _levelsByPanel = 10;
    Ref<GameObject> _panelsParent;
    UiTemplate _panelPrefab;
    UiTemplate _iconPrefab;
    Ref<ScrollRect> _scrollRect;
    Ref<Button> _next;
    Ref<Button> _prev;
    Ref<GameObject> _paginationParent;
    UiTemplate _paginationPointPrefab;
    Vec2 _startDragPosition;
};

}  // namespace lh
