/*
 * Raises OnClick while the button is active, enabled and interactable.
 */
#include "engine/ui/Button.h"

namespace lh {

void Button::OnPointerClick(const PointerEventData&) {
    if (IsActiveAndEnabled() && IsInteractable()) OnClick();
}

}  // namespace lh
