/*
 * Runs a modal dialog from Show to Hide. Show enters it in the scene's OpenDialogs list, stores
 * the caller's callback and fades it in; Close and Finish report a result and then Hide takes it
 * off the list and fades it out. The list also decides which dialog answers the keyboard. Without
 * a CanvasGroup the dialog works too, but appears and vanishes at once.
 */
#include "game/services/ConstructorDialogBase.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/resources/FieldReader.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PadNavigation.h"
#include "game/services/OpenDialogs.h"
#include "game/services/SoundManager.h"

namespace lh {

// Set this before Awake, which attaches the click handler; a later call only changes which button
// the keys press.
void ConstructorDialogBase::SetCloseButton(Button* button) {
    _closeButton = button;
}

void ConstructorDialogBase::Awake() {
    _canvasGroup = GetComponent<CanvasGroup>();
    if (_closeButton)
        _closeButton->OnClick.Add([this] {
            SoundManager::PlaySound(SoundManager::buttonClick());
            Close(true);
        });
    // Only the group is made invisible and untouchable here; the object's active state is left
    // alone.
    if (_canvasGroup) {
        _canvasGroup->alpha = 0;
        _canvasGroup->interactable = false;
        _canvasGroup->blocksRaycasts = false;
    }
}

void ConstructorDialogBase::Show(const DialogArgs&, DialogCallback closeResult) {
    gameObject().SetActive(true);
    _open = true;
    scene().System<OpenDialogs>().Add(this);
    _closeResultCallBack = std::move(closeResult);
    // A controller's A presses what Enter would.
    scene().System<PadNavigation>().SetFocus(DefaultButton());
    if (!_canvasGroup) return;
    _canvasGroup->interactable = true;
    _canvasGroup->blocksRaycasts = true;
    Fade(1, false);
}

// The result holds just one of the two keys: Close(true) gives isCancel = true and no isOk.
// GetValue<bool> reads the absent one as false.
void ConstructorDialogBase::Close(bool isCanceled) {
    Finish({{isCanceled ? IsCancelKey : IsOkKey, true}});
}

void ConstructorDialogBase::Finish(const DialogArgs& result) {
    // The callback runs before Hide, so during it the dialog still counts as open and is still in
    // the list.
    if (_closeResultCallBack) _closeResultCallBack(result);
    Hide();
}

void ConstructorDialogBase::Hide() {
    _open = false;
    if (auto* open = scene().FindSystem<OpenDialogs>()) open->Remove(this);
    if (!_canvasGroup) {
        gameObject().SetActive(false);
        return;
    }
    // Input is cut off at once, not at the end of the fade, so a second click cannot report
    // another result.
    _canvasGroup->interactable = false;
    _canvasGroup->blocksRaycasts = false;
    Fade(0, true);
}

bool ConstructorDialogBase::IsOpen() const {
    return _open && gameObject().ActiveInHierarchy();
}

ConstructorDialogBase* ConstructorDialogBase::TopOpen(const Scene& scene) {
    const auto* open = scene.FindSystem<OpenDialogs>();
    return open ? open->Top() : nullptr;
}

// A dialog destroyed while open must leave the list, or TopOpen could return a dead object.
void ConstructorDialogBase::OnDestroy() {
    if (auto* open = scene().FindSystem<OpenDialogs>()) open->Remove(this);
}

Button* ConstructorDialogBase::DefaultButton() const {
    return _closeButton.Get();
}

void ConstructorDialogBase::Update() {
    Input& input = engine().input();
    if (!input.GetKeyDown(Key::Escape) && !input.GetKeyDown(Key::Return)) return;
    // Only the dialog shown last reacts, so with stacked dialogs one key press closes one of them.
    // If both keys go down together, Escape wins.
    if (TopOpen(scene()) != this) return;
    // The same path as a click on the button, so its sound and analytics follow too.
    if (input.TakeKeyDown(Key::Escape)) {
        if (Button* close = _closeButton.Get())
            close->OnClick();
        else
            Close(true);
    } else if (input.TakeKeyDown(Key::Return)) {
        if (Button* button = DefaultButton()) button->OnClick();
    }
}

void ConstructorDialogBase::Fade(float alpha, bool deactivateAtEnd) {
    CanvasGroup* group = _canvasGroup.Get();
    // A running fade is stopped first; otherwise a dialog shown again while fading out would be
    // deactivated when the old fade completes. The new fade starts from the current alpha, so
    // nothing jumps. Callers check that the group exists.
    scene().System<TweenSystem>().KillAll(group);
    Tween t = To(
        *group, [group] { return group->alpha; }, [group](float a) { group->alpha = a; }, alpha,
        _showHideDuration);
    t.SetUpdate(true);
    if (deactivateAtEnd) t.OnComplete([this] { gameObject().SetActive(false); });
}

void ConstructorDialogBase::ReadTemplate(const FieldReader& f) {
    f.Read("closeButton", _closeButton);
    f.Read("dialogName", _dialogName);
    f.Read("showHideDuration", _showHideDuration);
}

}  // namespace lh
