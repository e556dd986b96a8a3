/*
 * Holds the garage's bottom buttons and price text, and offers null-tolerant helpers so that
 * controllers can attach to a button without testing for it.
 */
#include "game/constructor/garage/ConstructorDownPanel.h"

#include <utility>

#include "engine/base/Str.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace lh {

void ConstructorDownPanel::SetParts(const Parts& parts) {
    _parts = parts;
    // Buttons whose absence is worth a warning; the test drive button and the price text are left
    // out and may be missing silently. A warning does not stop the others from being used.
    const std::pair<const char*, const Ref<Button>*> required[] = {
        {"_saveButton", &_parts.saveButton},
        {"_playButton", &_parts.playButton},
        {"_newButton", &_parts.newButton},
        {"_restoreButton", &_parts.restoreButton},
        {"_toInventoryButton", &_parts.toInventoryButton},
        {"_exitButton", &_parts.exitButton}};
    for (const auto& [name, button] : required)
        if (!*button) Log::Warning(Cat("ConstructorDownPanel: ", name, " is not assigned"));
}

void ConstructorDownPanel::SetNewBlueprintPrice(int price) {
    if (Text* text = _parts.newBluePrintPrice.Get()) text->text = Cat(price);
}

// Gives 0 for a missing button; RemoveListener with that same missing button ignores the id.
Event<>::Id ConstructorDownPanel::AddListener(Button* button, std::function<void()> action) {
    return button ? button->OnClick.Add(std::move(action)) : 0;
}

void ConstructorDownPanel::RemoveListener(Button* button, Event<>::Id id) {
    if (button) button->OnClick.Remove(id);
}

void ConstructorDownPanel::SetInteractable(Button* button, bool interactable) {
    if (button) button->interactable = interactable;
}

}  // namespace lh
