/*
 * Shows and hides the snapshot dialog, switching the drawing lock, the dialog object and the fader
 * together. At start the restore button follows whether GameSceneManager already holds a snapshot,
 * and the level-built event decides if the opening button is visible.
 */
#include "game/level/play/DiskDialog.h"

#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/drawing/DrawLineManager.h"
#include "game/level/play/GameController.h"
#include "game/level/play/GameSceneManager.h"

namespace lh {

void DiskDialog::Start() {
    const GameSceneManager* manager = GameSceneManager::instance(scene());
    SetRestoreAvailable(manager && manager->HasSnapshot());
    if (GameController* controller = GameController::instance(scene()))
        controller->OnLevelBuild.Add(this, &DiskDialog::OnLevelBuild);
}

void DiskDialog::OnDestroy() {
    // The event keeps this object as a listener, so it is taken off before the object goes.
    if (GameController* controller = GameController::instance(scene()))
        controller->OnLevelBuild.RemoveTarget(this);
}

void DiskDialog::OnLevelBuild(PlayLevel* level) {
    // Snapshots keep the shapes of legacy levels; a template level has none.
    if (GameObject* button = openButton.Get()) button->SetActive(level == nullptr);
}

void DiskDialog::SetRestoreAvailable(bool available) {
    if (Button* b = load.Get()) b->interactable = available;
}

void DiskDialog::Show(bool isShow) {
    if (DrawLineManager* lines = DrawLineManager::instance(scene())) lines->SetLockInput(isShow);
    if (GameObject* go = dialog.Get()) go->SetActive(isShow);
    Image* image = fader.Get();
    if (!image) return;
    // Pointer blocking switches at once, ahead of the half-second fade, so a closing fader stops
    // catching clicks while still partly visible.
    image->raycastTarget = isShow;
    To(
        *image, [image] { return image->color.a; }, [image](float a) { image->color.a = a; },
        isShow ? FaderAlpha : 0.f, FadeSeconds);
}

}  // namespace lh
