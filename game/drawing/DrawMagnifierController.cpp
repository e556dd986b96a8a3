/*
 * Passes one on/off value between the saved player switch, the UI toggle and the drawing manager,
 * with Initialize reading it and toggle changes writing it back.
 */
#include "game/drawing/DrawMagnifierController.h"

#include "engine/ui/Toggle.h"
#include "game/drawing/DrawLineManager.h"
#include "game/drawing/IMagnifierSwitch.h"

namespace lh {

DrawMagnifierController::DrawMagnifierController(Scene& scene, Ref<Toggle> toggle, IMagnifierSwitch& player)
    : _scene(scene), _toggle(std::move(toggle)), _player(player) {}

void DrawMagnifierController::ApplyToManager(bool on) const {
    // The scene may have no drawing manager; the toggle and the saved value work without it.
    if (DrawLineManager* manager = DrawLineManager::instance(_scene)) manager->SetIsMagnifierOn(on);
}

void DrawMagnifierController::Initialize() {
    const bool on = _player.IsMagnifierOn();
    ApplyToManager(on);
    if (Toggle* toggle = _toggle.Get()) {
        // Set before the listener is added, so showing the saved value does not trigger a save.
        toggle->SetIsOn(on);
        _listener = toggle->OnValueChanged.Add([this](bool v) { OnToggleChanged(v); });
    }
}

void DrawMagnifierController::OnToggleChanged(bool on) {
    _player.SetIsMagnifierOn(on);
    ApplyToManager(on);
    _player.Save();
}

void DrawMagnifierController::Dispose() {
    // The toggle may already be gone; otherwise the stored id removes just this listener.
    if (Toggle* toggle = _toggle.Get()) toggle->OnValueChanged.Remove(_listener);
    _listener = 0;
}

}  // namespace lh
