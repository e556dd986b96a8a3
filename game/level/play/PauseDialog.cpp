/*
 * Stops the game clock on show and gives it back on close or destruction, with _paused making sure
 * each stop is undone once.
 */
#include "game/level/play/PauseDialog.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"

namespace lh {

void PauseDialog::Show(const DialogArgs& args, DialogCallback closeResult) {
    // A second Show while paused must not store the scale again: it would save 0 and Resume would
    // leave the clock stopped.
    if (!_paused) {
        _timeScale = engine().time().TimeScale();
        engine().time().SetTimeScale(0);
        _paused = true;
    }
    ConstructorDialogBase::Show(args, std::move(closeResult));
}

void PauseDialog::Close(bool isCanceled) {
    Resume();
    ConstructorDialogBase::Close(isCanceled);
}

void PauseDialog::Update() {
    ConstructorDialogBase::Update();
    Input& input = engine().input();
    // TakeKeyDown comes last, so the key is taken only when this dialog can act on it.
    if (IsOpen() && TopOpen(scene()) == this && input.TakeKeyDown(Key::Pause)) Close(true);
}

void PauseDialog::OnDestroy() {
    ConstructorDialogBase::OnDestroy();
    Resume();
}

void PauseDialog::Resume() {
    if (!_paused) return;
    _paused = false;
    engine().time().SetTimeScale(_timeScale);
}

}  // namespace lh
