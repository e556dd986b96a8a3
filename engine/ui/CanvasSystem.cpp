/*
 * Flattens each root canvas into a back-to-front list of graphics and draws it as a render
 * overlay. TreeOf keeps a canvas's objects and UI components in flat arrays and rebuilds them when
 * the subtree version moves. Refresh applies the layouts stored there, then Collect walks the
 * nodes and works out each graphic's screen rectangle, clip and alpha, and Draw sends the result
 * to the renderer. The arrays hold raw pointers, so the version check has to precede their use,
 * while activity is tested on each walk.
 */
#include "engine/ui/CanvasSystem.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"

namespace lh {

namespace {

// Rectangles that do not meet give a size of 0, not an empty optional, which would mean no
// clipping. {0, 0, 100, 50} with {80, 10, 40, 20} gives {80, 10, 20, 20}.
std::optional<Rect> Intersect(const std::optional<Rect>& a, Rect b) {
    if (!a) return b;
    float x0 = std::max(a->x, b.x), y0 = std::max(a->y, b.y);
    float x1 = std::min(a->x + a->w, b.x + b.w), y1 = std::min(a->y + a->h, b.y + b.h);
    return Rect{x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

Rect Scaled(Rect r, float s) {
    return {r.x * s, r.y * s, r.w * s, r.h * s};
}

// What a node hands down to its children. The walk passes it by value, so a change in one branch
// never reaches a sibling.
struct Inherited {
    RectTransform::Frame frame;
    std::optional<Rect> clip;
    float alpha = 1;
    bool blocks = true;
};

}  // namespace

CanvasSystem::CanvasSystem(Scene& scene) : _scene(scene) {
    // The callback captures this, so the overlay must not outlive the system.
    _overlay = scene.System<RenderSystem>().AddOverlay(kOverlayOrder, [this](Renderer2D& r) { Draw(r); });
}

CanvasSystem::~CanvasSystem() {
    // The render system may already be gone when the scene unloads.
    if (auto* rs = _scene.FindSystem<RenderSystem>()) rs->RemoveOverlay(_overlay);
}

Vec2 CanvasSystem::ScreenSize() const {
    if (auto* r = _scene.engine().GetService<Renderer2D>()) return r->MainOutputSize();
    return _scene.engine().input().ScreenSize();
}

const std::vector<Canvas*>& CanvasSystem::RootCanvases() {
    std::vector<Canvas*>& out = _roots;
    out.clear();
    for (Canvas* c : _canvases)
        if (c->IsActiveAndEnabled() && c->IsRoot()) out.push_back(c);
    // By sorting order, equal ones in creation order (insertion sort: stable, no buffer, few canvases).
    for (size_t i = 1; i < out.size(); ++i)
        for (size_t k = i; k > 0 && out[k]->sortingOrder < out[k - 1]->sortingOrder; --k)
            std::swap(out[k - 1], out[k]);
    return out;
}

void CanvasSystem::Add(Canvas* canvas) {
    // In creation order, which breaks ties of the sorting order.
    auto at = std::find_if(_canvases.begin(), _canvases.end(),
                           [canvas](const Canvas* c) { return c->Serial() > canvas->Serial(); });
    _canvases.insert(at, canvas);
}

void CanvasSystem::Remove(const Canvas* canvas) {
    std::erase(_canvases, canvas);
    // A tree kept past this point would hold dead pointers, and a new canvas at the same address
    // could pick it up.
    std::erase_if(_trees, [canvas](const Tree& t) { return t.canvas == canvas; });
}

// The reference holds only until a tree is added or removed, since that can move the others.
const CanvasSystem::Tree& CanvasSystem::TreeOf(Canvas& canvas) {
    auto it =
        std::find_if(_trees.begin(), _trees.end(), [&canvas](const Tree& t) { return t.canvas == &canvas; });
    if (it == _trees.end()) it = _trees.insert(_trees.end(), Tree{&canvas});
    const uint64_t version = canvas.transform().SubtreeVersion();
    if (it->walked != version) {
        it->walked = version;
        it->nodes.clear();
        it->parts.clear();
        it->layouts.clear();
        AddNode(canvas.gameObject(), *it);
    }
    return *it;
}

uint8_t CanvasSystem::RoleOf(const Component& c) {
    // One lookup per component: the roles of a dynamic type are worked out once, by its casts.
    static CastCache roles;
    const std::type_info* type = &typeid(c);
    std::ptrdiff_t role = 0;
    if (roles.Find(type, 0, role)) return static_cast<uint8_t>(role);
    // One component may fill several roles, so they are joined as bits; a type with none is stored
    // as 0.
    role = (dynamic_cast<const RectTransform*>(&c) ? kRect : 0) |
           (dynamic_cast<const CanvasGroup*>(&c) ? kGroup : 0) |
           (dynamic_cast<const Graphic*>(&c) ? kGraphic : 0) |
           (dynamic_cast<const RectMask*>(&c) ? kMask : 0) |
           (dynamic_cast<const LayoutGroup*>(&c) ? kLayout : 0);
    roles.Add(type, 0, role);
    return static_cast<uint8_t>(role);
}

// Stores objects in depth-first order, with end one past the last descendant. For A with children
// B and D, and C under B, the order is A, B, C, D and the ends are 4, 3, 3, 4.
void CanvasSystem::AddNode(GameObject& go, Tree& tree) {
    const auto& components = go.Components();
    const size_t base = _walkRoles.size();
    for (const auto& c : components) _walkRoles.push_back(RoleOf(*c));
    // The object's roles by index: the list grows while the children are added.
    auto role = [&](size_t i) { return _walkRoles[base + i]; };
    // An index stays right when the children's entries make the vector move; a reference would
    // not.
    const size_t index = tree.nodes.size();
    RectTransform* rect = nullptr;
    for (size_t i = 0; i < components.size() && !rect; ++i)
        if ((role(i) & kRect) && components[i]->IsAlive())
            rect = static_cast<RectTransform*>(components[i].get());
    tree.nodes.push_back({&go, rect, static_cast<uint32_t>(tree.parts.size()), 0, 0});
    // The order matters to Collect: a group fades its own object's graphic, while a mask comes
    // last and clips only the children.
    for (const auto& [kind, bit] :
         {std::pair{Part::group, kGroup}, {Part::graphic, kGraphic}, {Part::mask, kMask}})
        for (size_t i = 0; i < components.size(); ++i)
            if (role(i) & bit) tree.parts.push_back({kind, components[i].get()});
    // Taken before the children append their parts, so the range covers this object alone.
    tree.nodes[index].partCount = static_cast<uint32_t>(tree.parts.size()) - tree.nodes[index].firstPart;
    const Transform& t = go.transform();
    for (int i = 0; i < t.ChildCount(); ++i) AddNode(t.GetChild(i)->gameObject(), tree);
    tree.nodes[index].end = static_cast<uint32_t>(tree.nodes.size());
    // Comes after the recursion, so inner layouts are applied before the ones around them.
    for (size_t i = 0; i < components.size(); ++i)
        if (role(i) & kLayout)
            tree.layouts.emplace_back(index, static_cast<LayoutGroup*>(components[i].get()));
    _walkRoles.resize(base);
}

void CanvasSystem::Refresh() {
    _elements.clear();
    for (Canvas* c : RootCanvases()) {
        const Tree& tree = TreeOf(*c);
        // What LayoutGroup::LayoutSubtree places, read from the kept tree.
        for (const auto& [node, group] : tree.layouts)
            if (tree.nodes[node].object->ActiveInHierarchy() && group->IsAlive() &&
                group->IsActiveAndEnabled())
                group->Apply();
        // Follows the layouts, whose placing decides the frames read here.
        Collect(tree);
    }
}

void CanvasSystem::Collect(const Tree& tree) {
    Canvas& canvas = *tree.canvas;
    const float scale = canvas.ScaleFactor();
    const Vec2 size = canvas.Size();
    // Runs for every pointer event and every drawn frame: the kept tree is walked, no lists made.
    auto visit = [&](auto&& self, uint32_t at, Inherited in) -> void {
        const Node& node = tree.nodes[at];
        GameObject& go = *node.object;
        if (!go.ActiveSelf() || !go.IsAlive()) return;
        // The root canvas's own object covers the canvas: the frame the walk starts with.
        if (node.rect && at != 0) in.frame = node.rect->FrameIn(in.frame);
        const Rect screenRect = Scaled(in.frame.CanvasRect(), scale);
        for (uint32_t p = node.firstPart; p < node.firstPart + node.partCount; ++p) {
            const Part& part = tree.parts[p];
            if (!part.component->IsAlive() || !part.component->IsActiveAndEnabled()) continue;
            switch (part.kind) {
                case Part::group: {
                    const auto* g = static_cast<const CanvasGroup*>(part.component);
                    // Multiplies down the tree: 0.5 inside 0.5 gives 0.25.
                    in.alpha *= Clamp01(g->alpha);
                    // Once false, it stays false for everything below.
                    in.blocks = in.blocks && g->blocksRaycasts;
                    break;
                }
                case Part::graphic:
                    _elements.push_back({static_cast<Graphic*>(part.component), &canvas, screenRect, in.clip,
                                         scale * std::abs(in.frame.scale.y), in.alpha, in.blocks});
                    break;
                case Part::mask:
                    in.clip = Intersect(in.clip, screenRect);
                    break;
            }
        }
        // end jumps over a child's descendants to its next sibling: in the example at AddNode, A
        // visits 1, then 3, and stops at 4.
        for (uint32_t child = at + 1; child < node.end; child = tree.nodes[child].end) self(self, child, in);
    };
    Inherited root;
    root.frame.rect = {0, 0, size.x, size.y};
    visit(visit, 0, root);
}

void CanvasSystem::Draw(Renderer2D& renderer) {
    Refresh();
    bool clipped = false;
    const std::optional<Rect>* current = nullptr;
    for (const Element& e : _elements) {
        // Each clip is already the intersection of the enabled masks above, so at most one is
        // pushed at a time and equal neighbours share it.
        if (!current || *current != e.clip) {
            if (clipped) renderer.PopClip();
            clipped = e.clip.has_value();
            if (clipped) renderer.PushClip(*e.clip);
            // Points into _elements, so the list has to stay unchanged while it is drawn.
            current = &e.clip;
        }
        e.graphic->Draw(renderer, {e.rect, e.unitScale, e.alpha});
    }
    if (clipped) renderer.PopClip();
}

}  // namespace lh
