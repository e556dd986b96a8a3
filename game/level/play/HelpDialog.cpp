/*
 * Adds the recorded strokes of a legacy level's hint to the base dialog when it opens, and removes
 * them by their tag when it closes.
 */
#include "game/level/play/HelpDialog.h"

#include "engine/core/Scene.h"
#include "game/base/LevelsWorlds.h"
#include "game/hints/DrawHelpLines.h"

namespace lh {

void HelpDialog::Show(const DialogArgs& args, DialogCallback closeResult) {
    ConstructorDialogBase::Show(args, std::move(closeResult));
    // Without a DrawHelpLines in the scene the dialog still opens, only without lines.
    if (DrawHelpLines* lines = DrawHelpLines::instance(scene()))
        lines->Draw(GetValue<int>(args, "level"), GetValue<LevelsWorlds>(args, "world"));
}

void HelpDialog::Close(bool isCanceled) {
    ConstructorDialogBase::Close(isCanceled);
    DestroyHelp();
}

void HelpDialog::DestroyHelp() {
    for (GameObject* go : scene().FindGameObjectsWithTag(DrawHelpLines::HelpLinesTag)) scene().Destroy(go);
}

}  // namespace lh
