/*
 * Works out UI rectangles from anchors, pivot, size and scale. CanvasFrame climbs through
 * ParentFrame to the root canvas and FrameIn adds one level on the way back down. Frames are not
 * stored, so changed fields count at the next call; only the hierarchy lookups are cached, in
 * Linked.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace lh {

// A negative scale swaps the corners, so the smaller one is picked and the size stays positive.
Rect RectTransform::Frame::CanvasRect() const {
    Vec2 a = ToCanvas({rect.x, rect.y}), b = ToCanvas({rect.x + rect.w, rect.y + rect.h});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

void RectTransform::Stretch(float margin) {
    SetAnchors({0, 0}, {1, 1});
    anchoredPosition = {};
    sizeDelta = {-2 * margin, -2 * margin};
}

const RectTransform::Links& RectTransform::Linked() const {
    if (!_watch.Changed(transform())) return _links;
    _links = {gameObject().GetComponent<Canvas>(), nullptr, nullptr};
    for (const Transform* t = transform().Parent(); t; t = t->Parent())
        if ((_links.parent = t->gameObject().GetComponent<RectTransform>())) break;
    // Runs to the top without stopping, so the highest canvas overwrites any nested one.
    for (const Transform* t = &transform(); t; t = t->Parent())
        if (auto* c = t->gameObject().GetComponent<Canvas>()) _links.root = c;
    return _links;
}

RectTransform* RectTransform::ParentRect() const {
    return Linked().parent;
}

Canvas* RectTransform::RootCanvas() const {
    return Linked().root;
}

RectTransform::Frame RectTransform::ParentFrame() const {
    if (RectTransform* parent = ParentRect()) return parent->CanvasFrame();
    Canvas* canvas = RootCanvas();
    Vec2 size = canvas ? canvas->Size() : Vec2{};
    return {{}, {1, 1}, {0, 0, size.x, size.y}};
}

RectTransform::Frame RectTransform::FrameIn(const Frame& parent) const {
    const Rect& p = parent.rect;
    Vec2 aMin{p.x + anchorMin.x * p.w, p.y + anchorMin.y * p.h};
    Vec2 aMax{p.x + anchorMax.x * p.w, p.y + anchorMax.y * p.h};
    Vec2 size = aMax - aMin + sizeDelta;
    // With a parent from 0 to 200, anchors 0 and 1, pivot 0.5 and sizeDelta -20, the size is 180,
    // the pivot lands at 100 and the local rect starts at -90.
    Vec2 pivotAt{aMin.x + (aMax.x - aMin.x) * pivot.x + anchoredPosition.x,
                 aMin.y + (aMax.y - aMin.y) * pivot.y + anchoredPosition.y};
    Vec3 s = transform().LocalScale();
    Frame f;
    f.origin = parent.ToCanvas(pivotAt);
    f.scale = {parent.scale.x * s.x, parent.scale.y * s.y};
    f.rect = {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
    return f;
}

RectTransform::Frame RectTransform::CanvasFrame() const {
    // A root canvas's own rect is the whole canvas, whatever its fields say.
    if (const Links& links = Linked(); links.own && links.own == links.root) {
        Vec2 size = links.own->Size();
        return {{}, {1, 1}, {0, 0, size.x, size.y}};
    }
    return FrameIn(ParentFrame());
}

Vec2 RectTransform::Size() const {
    Rect r = CanvasFrame().rect;
    return {r.w, r.h};
}

void RectTransform::SetSize(Vec2 size) {
    Rect p = ParentFrame().rect;
    // Inverse of the size in FrameIn: 150 wide across a full 200 span gives -50.
    sizeDelta = {size.x - (anchorMax.x - anchorMin.x) * p.w, size.y - (anchorMax.y - anchorMin.y) * p.h};
}

}  // namespace lh
