/*
 * Follows one press from down to up and shares its movement with the enclosing scroll view. Each
 * move goes to the listeners first and to the scroll view second, so a listener can call LockDrag
 * in between and keep that very move from scrolling the list.
 */
#include "game/constructor/garage/ContentItemSensor.h"

#include "engine/core/GameObject.h"
#include "engine/ui/ScrollRect.h"

namespace lh {

void ContentItemSensor::Awake() {
    // The search starts at the parent, so a scroll view on this same object is not considered.
    Transform* parent = transform().Parent();
    _scrollRect = parent ? parent->gameObject().GetComponentInParent<ScrollRect>(true) : nullptr;
}

void ContentItemSensor::OnPointerDown(const PointerEventData& data) {
    _isDragLock = false;
    _startDragPosition = data.position;
    OnDown(data.position);
}

void ContentItemSensor::OnBeginDrag(const PointerEventData& data) {
    _isDragMode = true;
    // The latest event is kept because LockDrag has none of its own to end the scroll with.
    _eventData = data;
    if (_scrollRect) _scrollRect->OnBeginDrag(data);
}

void ContentItemSensor::OnDrag(const PointerEventData& data) {
    if (_isDragLock) return;
    _eventData = data;
    _dragPosition = data.position;
    OnSensorDrag(data.position - _startDragPosition);
    // The offset handler may have locked the drag (the item was taken out).
    if (!_isDragLock && _scrollRect) _scrollRect->OnDrag(data);
}

void ContentItemSensor::OnEndDrag(const PointerEventData& data) {
    _isDragMode = false;
    // LockDrag may have ended the scroll already, and it must not be ended twice.
    if (_scrollRect && _scrollRect->IsDragging()) _scrollRect->OnEndDrag(data);
}

void ContentItemSensor::OnPointerUp(const PointerEventData& data) {
    OnUp(data.position);
    // Relies on the release arriving before OnEndDrag clears the mode; otherwise a finished drag
    // would also count as a click.
    if (!_isDragMode) OnClick();
}

void ContentItemSensor::LockDrag() {
    // Stays set until the next press clears it.
    _isDragLock = true;
    _isDragMode = false;
    if (_scrollRect && _scrollRect->IsDragging()) {
        _scrollRect->OnEndDrag(_eventData);
        _scrollRect->StopMovement();
    }
}

}  // namespace lh
