#pragma once
// The dialog of a legacy level's hint: over the frozen level it shows the recorded strokes as
// lines; closing it removes every hint line of the scene.
#include "game/services/ConstructorDialogBase.h"

namespace lh {

class HelpDialog : public ConstructorDialogBase {
public:
    // Base show, then the hint of the "level" (int) of the "world" (LevelsWorlds) is drawn.
    void Show(const DialogArgs& args, DialogCallback closeResult) override;
    // Base close, then DestroyHelp.
    void Close(bool isCanceled) override;
    // Destroys at once every object tagged "HelpLines".
    void DestroyHelp();
};

}  // namespace lh
