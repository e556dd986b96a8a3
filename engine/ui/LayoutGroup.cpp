/*
 * Gives layout groups their shared parts: a pass that applies them through a subtree, the list of
 * children to arrange, and the placing of one child.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace lh {

void LayoutGroup::LayoutSubtree(GameObject& root) {
    if (!root.ActiveInHierarchy()) return;
    Transform& t = root.transform();
    // Children go first, so an outer group measures sizes that inner groups have already fitted.
    for (int i = 0; i < t.ChildCount(); ++i) LayoutSubtree(t.GetChild(i)->gameObject());
    for (const auto& c : root.Components())
        if (auto* g = CachedCast<LayoutGroup>(c.get()); g && g->IsAlive() && g->IsActiveAndEnabled())
            g->Apply();
}

const std::vector<RectTransform*>& LayoutGroup::Children() {
    // The buffer is reused, so the next call on this group overwrites the returned list.
    std::vector<RectTransform*>& out = _children;
    out.clear();
    const Transform& t = transform();
    for (int i = 0; i < t.ChildCount(); ++i) {
        GameObject& child = t.GetChild(i)->gameObject();
        if (!child.ActiveSelf()) continue;
        if (auto* rt = child.GetComponent<RectTransform>()) out.push_back(rt);
    }
    return out;
}

void LayoutGroup::Place(RectTransform& child, float x, float y, Vec2 size) {
    // Both anchors sit at the parent's top-left, so sizeDelta is the whole size and downward y
    // turns negative. A 100 by 50 child with a centred pivot at (10, 20) gets (60, -45).
    child.SetAnchors({0, 1}, {0, 1});
    child.sizeDelta = size;
    child.anchoredPosition = {x + child.pivot.x * size.x, -(y + (1 - child.pivot.y) * size.y)};
}

}  // namespace lh
