#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace lh {

bool Selectable::IsInteractable() const {
    return interactable && CanvasGroup::AllowsInteraction(gameObject());
}

void Selectable::OnDisable() {
    _pressed = false;
    LateUpdate();
}

void Selectable::OnPointerDown(const PointerEventData& data) {
    if (!IsInteractable()) return;
    _pressed = true;
    Pressed(data);
}

void Selectable::OnPointerUp(const PointerEventData& data) {
    if (!_pressed) return;
    _pressed = false;
    if (IsInteractable()) Released(data);
}

void Selectable::LateUpdate() {
    Graphic* g = targetGraphic ? targetGraphic.Get() : GetComponent<Graphic>();
    if (!g) return;
    bool on = IsInteractable();
    if (!on) _pressed = false;
    g->SetTint(!on ? colors.disabled : _pressed ? colors.pressed : colors.normal);
}

}  // namespace lh
