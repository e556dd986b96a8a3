/*
 * Slides and fades a panel's content as its toggle changes, with the shown state kept in one flag.
 * Enabling subscribes to the toggle and places a closed panel at once; later changes are animated
 * by Toggled.
 */
#include "game/constructor/garage/DropDownListUI.h"

#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/constructor/garage/ContentStateToggle.h"

namespace lh {

// The old toggle is unsubscribed while the reference still points to it; after the swap OnDisable
// could no longer reach it.
void DropDownListUI::SetDropDown(ContentStateToggle* activator, RectTransform* content, CanvasGroup* fade) {
    OnDisable();
    _activator = activator;
    _content = content;
    _fade = fade;
    if (IsActiveAndEnabled()) OnEnable();
}

void DropDownListUI::OnEnable() {
    ContentStateToggle* toggle = _activator.Get();
    if (!toggle) return;
    toggle->OnToggle.Add(this, &DropDownListUI::Toggled);
    // A toggle that is already on leaves the content and the flag as they are; only the closed
    // state is snapped into place.
    if (toggle->IsOn()) return;
    _isContentActive = false;
    if (RectTransform* content = _content.Get()) content->anchoredPosition = {0, _contentHeight};
    if (CanvasGroup* fade = _fade.Get()) {
        fade->alpha = 0;
        fade->blocksRaycasts = false;
    }
}

void DropDownListUI::OnDisable() {
    if (ContentStateToggle* toggle = _activator.Get()) toggle->OnToggle.RemoveTarget(this);
}

void DropDownListUI::SetSeeThrough(bool seeThrough) {
    CanvasGroup* fade = _fade.Get();
    // A closed panel is skipped, so its alpha is not raised from 0.
    if (fade && _isContentActive) fade->alpha = seeThrough ? SeeThroughAlpha : 1.f;
}

void DropDownListUI::Toggled(ContentStateToggle* toggle) {
    _isContentActive = toggle->IsOn();
    const Vec2 target = _isContentActive ? Vec2{0, 0} : Vec2{0, _contentHeight};
    const float alpha = _isContentActive ? 1.f : 0.f;
    if (RectTransform* content = _content.Get()) {
        To(
            *content, [content] { return content->anchoredPosition; },
            [content](Vec2 p) { content->anchoredPosition = p; }, target, _animationDuration);
    }
    if (CanvasGroup* fade = _fade.Get()) {
        // Raycasts switch at once, not after the fade, so a closing panel stops catching the
        // pointer from its first frame.
        fade->blocksRaycasts = _isContentActive;
        To(
            *fade, [fade] { return fade->alpha; }, [fade](float a) { fade->alpha = a; }, alpha,
            _animationDuration);
    }
}

}  // namespace lh
