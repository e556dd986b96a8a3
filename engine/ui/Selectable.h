#pragma once
// Base of the pressable widgets (Button, Toggle): the interactable flag, the pressed state
// and a colour tint on the target graphic for the normal, pressed and disabled states.
// A widget is interactable when its own flag is on and no CanvasGroup above turns it off.
#include <vector>

#include "engine/base/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/AncestryWatch.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"

namespace lh {

class CanvasGroup;

class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    struct Colors {
        Color normal = Color::White();
        Color pressed = Color::Rgba(200, 200, 200);
        Color disabled = Color::Rgba(200, 200, 200, 128);
    };

    bool interactable = true;
    Colors colors;
    // The graphic the tint goes to; the object's own graphic when left empty.
    Ref<Graphic> targetGraphic;

    bool IsInteractable() const;
    bool IsPressed() const { return _pressed; }

    void OnPointerDown(const PointerEventData& data) override;
    void OnPointerUp(const PointerEventData& data) override;

protected:
    void OnDisable() override;
    // Applies the tint of the current state.
    void LateUpdate() override;
    // Called on a press and release that reach an interactable widget.
    virtual void Pressed(const PointerEventData&) {}
    virtual void Released(const PointerEventData&) {}

private:
    // Finds the canvas groups above and the object's own graphic again after components were
    // added or destroyed or objects re-parented on this object or above it; kept otherwise.
    void RefreshCache() const;

    bool _pressed = false;
    mutable AncestryWatch _watch;
    mutable std::vector<const CanvasGroup*> _groups;
    mutable Graphic* _ownGraphic = nullptr;
};

}  // namespace lh
