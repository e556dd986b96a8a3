/*
 * Keeps a widget's pressed flag and tints its graphic to match in each LateUpdate. The pointer
 * handlers set the flag and call the Pressed and Released hooks, both gated by IsInteractable,
 * which reads the groups RefreshCache collected.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace lh {

void Selectable::RefreshCache() const {
    if (!_watch.Changed(transform())) return;
    _groups.clear();
    for (const Transform* t = &transform(); t; t = t->Parent())
        for (const auto& c : t->gameObject().Components())
            if (auto* g = CachedCast<const CanvasGroup>(c.get()); g && g->IsAlive()) _groups.push_back(g);
    _ownGraphic = GetComponent<Graphic>();
}

// The same answer as CanvasGroup::AllowsInteraction, from the cached groups.
bool Selectable::IsInteractable() const {
    if (!interactable) return false;
    RefreshCache();
    for (const CanvasGroup* g : _groups)
        if (g->IsActiveAndEnabled() && !g->interactable) return false;
    return true;
}

void Selectable::OnDisable() {
    _pressed = false;
    // Tints once more, so a widget disabled in mid-press does not keep the pressed colour.
    LateUpdate();
}

void Selectable::OnPointerDown(const PointerEventData& data) {
    if (!IsInteractable()) return;
    _pressed = true;
    Pressed(data);
}

void Selectable::OnPointerUp(const PointerEventData& data) {
    // A release counts only after an accepted press that was not cancelled since.
    if (!_pressed) return;
    _pressed = false;
    if (IsInteractable()) Released(data);
}

void Selectable::LateUpdate() {
    RefreshCache();
    Graphic* g = targetGraphic ? targetGraphic.Get() : _ownGraphic;
    if (!g) return;
    bool on = IsInteractable();
    // Losing interactability cancels the press, so turning it on again before the release does not
    // bring it back.
    if (!on) _pressed = false;
    g->SetTint(!on ? colors.disabled : _pressed ? colors.pressed : colors.normal);
}

}  // namespace lh
