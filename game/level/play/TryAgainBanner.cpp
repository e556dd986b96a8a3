/*
 * Turns the failure watcher's change events into showing or hiding the panel and highlighting the
 * restart button. Start saves the button's normal colour and subscribes; Show applies the glow and
 * an endless pulse, and Hide undoes both. SetParts has to run before Start, which reads the button
 * and hides the panel.
 */
#include "game/level/play/TryAgainBanner.h"

#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/level/play/LevelFailWatcher.h"
#include "game/services/GameText.h"

namespace lh {

void TryAgainBanner::SetParts(GameObject* panel, Text* reason, Button* restart) {
    _panel = panel;
    _reason = reason;
    _restart = restart;
}

bool TryAgainBanner::Shown() const {
    return _panel && _panel->ActiveSelf();
}

// Falling and leaving by the sides share one text per object; none gives an empty string.
std::string TryAgainBanner::ReasonText(LevelFailure failure) {
    switch (failure) {
        case LevelFailure::truckFell:
        case LevelFailure::truckLeftSides:
            return GameText::Get("level.fail.truck_off", "The truck fell off the level");
        case LevelFailure::cargoFell:
        case LevelFailure::cargoLeftSides:
            return GameText::Get("level.fail.cargo_off", "The cargo fell off the level");
        case LevelFailure::truckUpsideDown:
            return GameText::Get("level.fail.truck_flipped", "The truck is upside down");
        case LevelFailure::cargoStuck:
            return GameText::Get("level.fail.cargo_stuck", "The cargo is stuck in a pit");
        case LevelFailure::none:
            break;
    }
    return {};
}

void TryAgainBanner::Start() {
    // Taken before Show can tint the image, because Hide writes this colour back.
    if (Image* image = RestartImage()) _restartColor = image->color;
    _watcher = LevelFailWatcher::instance(scene());
    if (_watcher) _watcher->OnFailureChanged.Add(this, &TryAgainBanner::OnFailureChanged);
    if (_panel) _panel->SetActive(false);
}

void TryAgainBanner::OnDestroy() {
    if (_watcher) _watcher->OnFailureChanged.Remove(this, &TryAgainBanner::OnFailureChanged);
}

Image* TryAgainBanner::RestartImage() const {
    // Null without a button or when its target graphic is not an Image; callers then skip the
    // colouring.
    return _restart ? dynamic_cast<Image*>(_restart->targetGraphic.Get()) : nullptr;
}

void TryAgainBanner::OnFailureChanged(LevelFailure failure) {
    if (failure == LevelFailure::none)
        Hide();
    else
        Show(failure);
}

void TryAgainBanner::Show(LevelFailure failure) {
    if (_reason) _reason->text = ReasonText(failure);
    // The pop-in plays only from hidden: if one loss replaces another, the text changes but the
    // panel stays still.
    if (GameObject* panel = _panel.Get(); panel && !panel->ActiveSelf()) {
        panel->SetActive(true);
        panel->transform().SetLocalScale({0.7f, 0.7f, 1});
        TweenScale(panel->transform(), 1, 0.3f).SetEase(Ease::OutBack);
    }
    if (Image* image = RestartImage()) image->color = restartGlow;
    // The loop count of -1 never ends by itself, so a repeated Show must not start a second tween
    // on the same scale.
    if (_restart && !_pulse.IsActive())
        _pulse = TweenScale(_restart->transform(), 1.18f, 0.45f)
                     .SetEase(Ease::InOutSine)
                     .SetLoops(-1, LoopType::Yoyo);
}

void TryAgainBanner::Hide() {
    if (_panel) _panel->SetActive(false);
    // Killed before the scale is reset, or the running pulse would overwrite it on its next step.
    _pulse.Kill();
    if (_restart) _restart->transform().SetLocalScale({1, 1, 1});
    if (Image* image = RestartImage()) image->color = _restartColor;
}

}  // namespace lh
