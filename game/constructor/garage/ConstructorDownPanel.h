#pragma once
// The garage's bottom panel: its buttons (save, play, new, restore, to inventory, exit, test
// drive) and the new blueprint's price. Missing buttons are tolerated by the helpers.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace lh {

class Button;
class Text;

class ConstructorDownPanel : public Component {
public:
    struct Parts {
        Ref<Button> saveButton, playButton, newButton, restoreButton, toInventoryButton, exitButton,
            testDriveButton;
        Ref<Text> newBluePrintPrice;
    };

    // Logs "ConstructorDownPanel: <field> is not assigned" for each missing main button.
    void SetParts(const Parts& parts);

    Button* SaveButton() const { return _parts.saveButton.Get(); }
    Button* PlayButton() const { return _parts.playButton.Get(); }
    Button* NewButton() const { return _parts.newButton.Get(); }
    Button* RestoreButton() const { return _parts.restoreButton.Get(); }
    Button* ToInventoryButton() const { return _parts.toInventoryButton.Get(); }
    Button* ExitButton() const { return _parts.exitButton.Get(); }
    Button* TestDrive() const { return _parts.testDriveButton.Get(); }
    // Writes the price as a plain number.
    void SetNewBlueprintPrice(int price);

    // Each does nothing when the button is missing; AddListener returns the id RemoveListener takes.
    static Event<>::Id AddListener(Button* button, std::function<void()> action);
    static void RemoveListener(Button* button, Event<>::Id id);
    static void SetInteractable(Button* button, bool interactable);

private:
    Parts _parts;
};

}  // namespace lh
