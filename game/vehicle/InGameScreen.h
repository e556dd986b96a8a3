#pragma once
// The test drive's screen: the two drive buttons (through their move input), the way back to the
// garage and the restart button. The arrow keys press the drive buttons too; Escape and R click
// the way back and the restart, as in a level.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace lh {

class Button;
class VehicleMoveInput;

class InGameScreen : public Component {
public:
    // Hands in the screen's parts (any may be null).
    void SetParts(VehicleMoveInput* moveInput, Button* exitButton, Button* restartButton);

    VehicleMoveInput* MoveInput() const { return _moveInput.Get(); }
    Button* ExitButton() const { return _exitButton.Get(); }
    Button* RestartButton() const { return _restartButton.Get(); }

protected:
    void Update() override;

private:
    Ref<VehicleMoveInput> _moveInput;
    Ref<Button> _exitButton;
    Ref<Button> _restartButton;
};

}  // namespace lh
