/*
 * Turns key presses and releases into the same calls the on-screen controls receive, so keyboard
 * and buttons share one path. Each part is fetched through its Ref on every update, and a null
 * part is skipped without affecting the others.
 */
#include "game/vehicle/InGameScreen.h"

#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "game/vehicle/VehicleMoveInput.h"

namespace lh {

void InGameScreen::SetParts(VehicleMoveInput* moveInput, Button* exitButton, Button* restartButton) {
    _moveInput = moveInput;
    _exitButton = exitButton;
    _restartButton = restartButton;
}

void InGameScreen::Update() {
    const Input& in = input();
    if (VehicleMoveInput* move = _moveInput.Get()) {
        // The four checks are independent, and downs go before ups, so a key reported as both
        // pressed and released in one update still ends as released.
        if (in.GetKeyDown(Key::Left)) move->LeftDown();
        if (in.GetKeyDown(Key::Right)) move->RightDown();
        if (in.GetKeyUp(Key::Left)) move->LeftUp();
        if (in.GetKeyUp(Key::Right)) move->RightUp();
    }
    // As in a level: Escape leaves, R starts again.
    if (Button* exit = _exitButton.Get(); exit && in.GetKeyDown(Key::Escape)) exit->OnClick();
    if (Button* restart = _restartButton.Get(); restart && in.GetKeyDown(KeyOf('r'))) restart->OnClick();
}

}  // namespace lh
