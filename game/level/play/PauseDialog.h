#pragma once
// The level's menu while play is paused (the controller's Start, or the Pause key): game time
// stands still from the moment it opens until it closes. Its close button and the Pause key
// resume; the level screen adds the restart and home buttons, which close it before they leave.
#include "game/services/ConstructorDialogBase.h"

namespace lh {

class PauseDialog : public ConstructorDialogBase {
public:
    static constexpr const char* Name = "PauseDialog";

    PauseDialog() { SetDialogName(Name); }

    // Base show; the game clock stops.
    void Show(const DialogArgs& args, DialogCallback closeResult) override;
    // The game clock runs again as it ran before; then the base close.
    void Close(bool isCanceled) override;

protected:
    // The Pause key (Start) resumes as well, when this is the dialog on top.
    void Update() override;
    // A scene left while paused does not leave the clock stopped.
    void OnDestroy() override;

private:
    void Resume();

    bool _paused = false;
    float _timeScale = 1;
};

}  // namespace lh
