#pragma once
// A scroll view: dragging anywhere over it (children without drag handlers of their own pass
// their drags up) moves the content RectTransform behind the viewport. On release the content
// keeps its velocity and slows down by decelerationRate (the fraction of speed left after one
// second) when inertia is on; at the edges it is either free, pulled back elastically
// (elasticity: seconds to settle) or clamped. Runs on unscaled time.
//
// normalizedPosition is (0, 0) with the content's left and bottom edges at the viewport's,
// (1, 1) with its right and top edges there.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"

namespace lh {

class RectTransform;

enum class ScrollMovement { Unrestricted, Elastic, Clamped };

class ScrollRect : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    Ref<RectTransform> content;
    bool horizontal = true;
    bool vertical = true;
    ScrollMovement movementType = ScrollMovement::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;
    // Raised with the normalized position whenever the content moved.
    Event<Vec2> OnValueChanged;

    // The rect the content scrolls behind: the viewport, or the scroll view's own rect.
    RectTransform* ViewRect() const;
    // Sets the viewport and gives it a RectMask so the content is clipped to it.
    void SetViewport(RectTransform* viewport);

    Vec2 NormalizedPosition();
    // Moves the content at once (after laying it out); values outside 0..1 move past the edges.
    void SetNormalizedPosition(Vec2 position);
    // Content speed in its parent's units per second.
    Vec2 Velocity() const { return _velocity; }
    void SetVelocity(Vec2 velocity) { _velocity = velocity; }
    void StopMovement() { _velocity = {}; }
    bool IsDragging() const { return _dragging; }

    void OnBeginDrag(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;
    void OnEndDrag(const PointerEventData& data) override;

protected:
    void OnDisable() override;
    void LateUpdate() override;

private:
    struct Bounds {
        Vec2 min, max;
        Vec2 Size() const { return max - min; }
    };
    // Content and view bounds in canvas space; content smaller than the view is padded around
    // its pivot to the view's size. False without content.
    bool UpdateBounds();
    // How far the content, moved by delta (canvas units), has to go back inside the view.
    Vec2 CalculateOffset(Vec2 delta) const;
    // Canvas units per unit of the content's anchoredPosition.
    Vec2 ContentUnitScale() const;
    // Screen pixels per canvas unit.
    float ScreenScale() const;
    void SetContentPosition(Vec2 position);

    Ref<RectTransform> _viewport;
    Bounds _content, _view;
    bool _dragging = false;
    Vec2 _pointerStart, _contentStart, _velocity, _prevPosition;
    bool _hasPrev = false;
};

}  // namespace lh
