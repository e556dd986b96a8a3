/*
 * Passes a button press on as a tab event and places the tab in its column. A press turns this tab
 * on but never turns it off; its owner does that through SetOn when another tab is chosen.
 */
#include "game/constructor/garage/ContentGroupTabUI.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/services/GameText.h"

namespace lh {

void ContentGroupTabUI::SetParts(Text* name, Image* background, Button* button) {
    // Unhooks the old button while it is still known, otherwise it would go on calling this tab.
    OnDisable();
    _name = name;
    _background = background;
    _button = button;
    if (IsActiveAndEnabled()) OnEnable();
}

void ContentGroupTabUI::OnEnable() {
    if (Button* button = _button.Get()) button->OnClick.Add(this, &ContentGroupTabUI::OnClicked);
    // Read only once, because UpdateView moves the tab and a later reading would take the moved
    // place as the start.
    if (auto* rect = GetComponent<RectTransform>(); rect && !_placeKnown) {
        _startAnchoredPosition = rect->anchoredPosition;
        _placeKnown = true;
    }
}

void ContentGroupTabUI::OnDisable() {
    if (Button* button = _button.Get()) button->OnClick.RemoveTarget(this);
}

void ContentGroupTabUI::SetOn(bool on) {
    _isOn = on;
    if (Image* background = _background.Get()) background->color = on ? _isOnColor : _isOffColor;
}

void ContentGroupTabUI::OnClicked() {
    if (_isOn) return;
    // Set before the event so that listeners already see the tab as on.
    SetOn(true);
    OnTabClicked(this);
}

void ContentGroupTabUI::UpdateView(const std::string& tabName, int index) {
    if (Text* name = _name.Get())
        name->text = GameText::Get(std::string(GameText::GroupNamePrefix) + tabName, tabName);
    auto* rect = GetComponent<RectTransform>();
    if (!rect) return;
    if (!_placeKnown) {
        _startAnchoredPosition = rect->anchoredPosition;
        _placeKnown = true;
    }
    // Counted from the start place, so repeated calls do not add up: with a height of 40, index 2
    // is always 80 below it.
    rect->anchoredPosition = _startAnchoredPosition - Vec2{0, index * rect->sizeDelta.y};
}

}  // namespace lh
