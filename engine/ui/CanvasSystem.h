#pragma once
// The scene's UI: lays out the root canvases, lists their graphics in draw order (canvases
// by sortingOrder, then hierarchy order: parents before children, later siblings on top)
// with the clip, alpha and raycast state each inherits, and draws them through a
// RenderSystem overlay after the world cameras. Created by the first Canvas.
//
// The screen is the renderer's main output when the engine has a Renderer2D service, else
// Input::ScreenSize(); pointer positions from Input are expected in the same pixels.
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "engine/base/Math.h"
#include "engine/core/SceneSystem.h"

namespace lh {

class Canvas;
class Component;
class GameObject;
class LayoutGroup;
class Graphic;
class RectTransform;
class Renderer2D;
class Scene;

class CanvasSystem : public SceneSystem {
public:
    // One graphic in draw order, in screen pixels.
    struct Element {
        Graphic* graphic = nullptr;
        Canvas* canvas = nullptr;
        Rect rect;
        std::optional<Rect> clip;
        float unitScale = 1;
        float alpha = 1;
        // False below a CanvasGroup that does not block raycasts.
        bool blocksRaycasts = true;
    };

    // Draw order of the overlay among the RenderSystem's overlays.
    static constexpr int kOverlayOrder = 100;

    explicit CanvasSystem(Scene& scene);
    ~CanvasSystem() override;

    Vec2 ScreenSize() const;
    // Lays out every root canvas and rebuilds the element list.
    void Refresh();
    // The list of the last Refresh, bottom first. Pointers stay valid until the frame ends.
    const std::vector<Element>& Elements() const { return _elements; }
    // The active root canvases in draw order (a list kept by the system, valid until the next call).
    const std::vector<Canvas*>& RootCanvases();
    // Canvases enter when they wake and leave when destroyed.
    void Add(Canvas* canvas);
    void Remove(const Canvas* canvas);

    void Draw(Renderer2D& renderer);

private:
    // The objects below a root canvas in hierarchy order with the UI parts each carries, kept
    // between changes of the scene's components or hierarchy (whether objects and parts are
    // active is read at each walk).
    struct Part {
        enum Kind : uint8_t { group, graphic, mask } kind;
        Component* component;
    };
    struct Node {
        GameObject* object;
        RectTransform* rect;
        // This node's parts, groups first, then graphics, then masks.
        uint32_t firstPart, partCount;
        // The index after this node's subtree.
        uint32_t end;
    };
    struct Tree {
        Canvas* canvas;
        // The canvas transform's subtree version the walk was made at.
        uint64_t walked = ~uint64_t{0};
        std::vector<Node> nodes;
        std::vector<Part> parts;
        // The layout groups with their nodes, inner ones first (the order they place in).
        std::vector<std::pair<uint32_t, LayoutGroup*>> layouts;
    };
    // What a component is to the tree, remembered per dynamic type.
    enum Role : uint8_t { kRect = 1, kGroup = 2, kGraphic = 4, kMask = 8, kLayout = 16 };
    static uint8_t RoleOf(const Component& c);
    void AddNode(GameObject& go, Tree& tree);
    // The canvas's tree, walked again when something below it changed.
    const Tree& TreeOf(Canvas& canvas);
    void Collect(const Tree& tree);

    Scene& _scene;
    std::vector<Element> _elements;
    // Every awake canvas of the scene, with the trees of those that were roots when drawn.
    std::vector<Canvas*> _canvases, _roots;
    std::vector<Tree> _trees;
    // The roles of the components of the objects AddNode is inside, one run per object.
    std::vector<uint8_t> _walkRoles;
    uint64_t _overlay = 0;
};

}  // namespace lh
