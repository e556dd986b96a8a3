#pragma once
// Delivers the pointer (mouse button 0, which the primary touch drives) to the UI once a
// frame, after Update. The target is the top-most raycast graphic under the pointer
// (top-most canvas first, later in hierarchy order on top); each event goes to the nearest
// handler on that object or its ancestors, so a label passes presses to its button and a
// button inside a scroll view passes drags to the scroll view.
//
// Press: pointer-down. Release: pointer-up to the object that got the press, then a click
// when the release is over the same click handler and no drag started. Moving a held press
// by dragThreshold canvas units starts a drag (when a drag handler exists): begin-drag,
// drag every move, end-drag on release; the press is released then and cannot click.
// Handlers below a non-interactable CanvasGroup receive nothing. Created by the first Canvas.
#include "engine/base/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneSystem.h"
#include "engine/ui/PointerEventData.h"

namespace lh {

class Component;
class GameObject;
class Graphic;
class Scene;

class EventSystem : public SceneSystem {
public:
    explicit EventSystem(Scene& scene);
    // Before the other systems' AfterUpdate (tweens), so a click's tweens start this frame.
    int Order() const override { return -100; }
    void AfterUpdate() override;

    // In canvas units (reference pixels) of the canvas that was hit.
    float dragThreshold = 10;

    // The top-most raycast graphic under a screen point, or null.
    Graphic* Raycast(Vec2 screen);
    // True when the pointer (a touch with this finger id, otherwise the mouse) is over a
    // raycast graphic now.
    bool IsPointerOverUI(int pointerId = 0);
    // True while a press that began over the UI is held.
    bool IsPressActive() const { return _pressed; }
    // The component a press at a screen point would go to (its pointer-down handler, else its
    // click handler), or null when the point is over no interactable control.
    Component* ControlAt(Vec2 screen);

private:
    void Press(Vec2 at);
    void Move(Vec2 at);
    void Release(Vec2 at);

    Scene& _scene;
    PointerEventData _data;
    bool _pressed = false;
    bool _dragging = false;
    bool _eligibleForClick = false;
    float _canvasScale = 1;
    Ref<Component> _downHandler, _clickHandler, _dragHandler;
};

}  // namespace lh
