/*
 * Feeds finished strokes to a SaveGameManager, turns its state into text on save and reads that
 * text back on restore. Both directions finish by raising a bus event with the manager as argument
 * and closing the disk dialog.
 */
#include "game/level/play/GameSceneManager.h"

#include <vector>

#include "engine/core/Log.h"
#include "game/base/EventManager.h"
#include "game/drawing/DrawLineManager.h"
#include "game/level/play/DiskDialog.h"

namespace lh {

void GameSceneManager::Awake() {
    // Made in Awake so that it exists before Start subscribes the stroke listener, which uses it
    // without a check.
    sgm = std::make_unique<SaveGameManager>(scene());
}

void GameSceneManager::Start() {
    EventManager::Subscribe(EventNames::eOnstopDraw, {this, &GameSceneManager::OnNewLineObject});
}

void GameSceneManager::OnDestroy() {
    EventManager::Unsubscribe(EventNames::eOnstopDraw, {this, &GameSceneManager::OnNewLineObject});
}

void GameSceneManager::OnNewLineObject(const std::any& arg) {
    // The pointer form of any_cast gives null for another payload type, so such an event is
    // ignored instead of throwing.
    const auto* points = std::any_cast<std::vector<Vec3>>(&arg);
    if (!points) return;
    DrawLineManager* lines = DrawLineManager::instance(scene());
    sgm->NewLineObject(*points, lines ? lines->goLine.Get() : nullptr);
}

void GameSceneManager::OnSaveGame() {
    sgm->UpdateShapesData();
    sData = sgm->ToString();
    EventManager::SetEvent(eOnGameSave, sgm.get());
    if (DiskDialog* dialog = DiskDialog::instance(scene())) {
        dialog->SetRestoreAvailable(true);
        dialog->Show(false);
    }
}

void GameSceneManager::OnRestoreGame() {
    // Without a snapshot there is nothing to go back to: the lines and stars stay.
    if (!HasSnapshot()) return;
    Log::Info(*sData);
    if (!sgm->FromString(*sData)) return;
    sgm->RestoreObjects();
    EventManager::SetEvent(eOnGameRestore, sgm.get());
    if (DiskDialog* dialog = DiskDialog::instance(scene())) dialog->Show(false);
}

}  // namespace lh
