#include "game/services/ConstructorDialogBase.h"

#include "engine/core/Scene.h"
#include "engine/resources/FieldReader.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"

namespace lh {

void ConstructorDialogBase::SetCloseButton(Button* button) {
    _closeButton = button;
}

void ConstructorDialogBase::Awake() {
    _canvasGroup = GetComponent<CanvasGroup>();
    if (_closeButton) _closeButton->OnClick.Add([this] { Close(true); });
    if (_canvasGroup) {
        _canvasGroup->alpha = 0;
        _canvasGroup->interactable = false;
        _canvasGroup->blocksRaycasts = false;
    }
}

void ConstructorDialogBase::Show(const DialogArgs&, DialogCallback closeResult) {
    gameObject().SetActive(true);
    _closeResultCallBack = std::move(closeResult);
    if (!_canvasGroup) return;
    _canvasGroup->interactable = true;
    _canvasGroup->blocksRaycasts = true;
    Fade(1, false);
}

void ConstructorDialogBase::Close(bool isCanceled) {
    Finish({{isCanceled ? IsCancelKey : IsOkKey, true}});
}

void ConstructorDialogBase::Finish(const DialogArgs& result) {
    if (_closeResultCallBack) _closeResultCallBack(result);
    Hide();
}

void ConstructorDialogBase::Hide() {
    if (!_canvasGroup) {
        gameObject().SetActive(false);
        return;
    }
    _canvasGroup->interactable = false;
    _canvasGroup->blocksRaycasts = false;
    Fade(0, true);
}

void ConstructorDialogBase::Fade(float alpha, bool deactivateAtEnd) {
    CanvasGroup* group = _canvasGroup.Get();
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
