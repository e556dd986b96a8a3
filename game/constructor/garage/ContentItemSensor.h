#pragma once
// The pointer on a panel or blueprint item: reports the press, the release, the drag offset
// from the press point and a click (a release without dragging), and hands every drag on to
// the enclosing scroll view so the list scrolls; LockDrag stops that scroll while the finger
// goes on (an item was taken out).
#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "engine/ui/PointerEventData.h"

namespace lh {

class ScrollRect;

class ContentItemSensor : public Component,
                          public IPointerDownHandler,
                          public IPointerUpHandler,
                          public IBeginDragHandler,
                          public IDragHandler,
                          public IEndDragHandler {
public:
    // Screen points.
    Event<Vec2> OnDown;
    Event<Vec2> OnUp;
    // Screen offset from the press point.
    Event<Vec2> OnSensorDrag;
    Event<> OnClick;

    // Ends the scroll view's drag; further drags of this press reach nothing.
    void LockDrag();
    bool IsDragLocked() const { return _isDragLock; }

    void OnPointerDown(const PointerEventData& data) override;
    void OnPointerUp(const PointerEventData& data) override;
    void OnBeginDrag(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;
    void OnEndDrag(const PointerEventData& data) override;

protected:
    void Awake() override;

private:
    Ref<ScrollRect> _scrollRect;
    Vec2 _dragPosition;
    Vec2 _startDragPosition;
    PointerEventData _eventData;
    bool _isDragLock = false;
    bool _isDragMode = false;
};

}  // namespace lh
