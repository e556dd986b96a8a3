#include "game/services/BackKeyButton.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "game/services/ConstructorDialogBase.h"

namespace lh {

void BackKeyButton::Update() {
    Input& input = engine().input();
    if (!input.GetKeyDown(Key::Escape) || ConstructorDialogBase::TopOpen(scene())) return;
    Button* button = GetComponent<Button>();
    // The same path as a click on the button, so its sound and analytics follow too.
    if (button && button->IsInteractable() && input.TakeKeyDown(Key::Escape)) button->OnClick();
}

}  // namespace lh
