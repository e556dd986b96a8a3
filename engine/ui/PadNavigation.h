#pragma once
// The game controller's way through the UI: while a controller is in use the focused control
// (a button or toggle the pointer could press now, so nothing under an open dialog) wears a
// frame, the d-pad or the left stick moves the focus to the nearest control in that direction,
// and A clicks it. The right stick's cursor (Input::PadCursor) is drawn here as well. A screen
// that reads a d-pad direction for itself takes it first (Input::TakePadButtonDown) in Update.
// Created by the first Canvas.
#include <vector>

#include "engine/base/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneSystem.h"
#include "engine/render/RenderSystem.h"

namespace lh {

class Renderer2D;
class Scene;
class Selectable;

class PadNavigation : public SceneSystem {
public:
    explicit PadNavigation(Scene& scene);
    ~PadNavigation() override;
    // Before the pointer's events (EventSystem), after every Update.
    int Order() const override { return -110; }
    void AfterUpdate() override;

    // The control that has the focus, or null (also while no controller is in use).
    Selectable* Focused() const;
    // Gives the focus to a control (a dialog's default button when it opens); it keeps it
    // while the pointer could press it.
    void SetFocus(Selectable* control);
    // Where a control lies on the screen (screen pixels), or none when it is not on a canvas.
    static bool ScreenRect(const Selectable& control, Rect& out);

private:
    struct Candidate {
        Selectable* control;
        Rect rect;
    };
    // Every control the pointer could press now, with its place.
    std::vector<Candidate> Candidates() const;
    void Move(Vec2 direction, const std::vector<Candidate>& candidates);
    void Draw(Renderer2D& r);

    Scene& _scene;
    Ref<Selectable> _focused;
    RenderSystem::OverlayId _overlay;
};

}  // namespace lh
