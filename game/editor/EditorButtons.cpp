/*
 * Gives the Selectables found from this object one shared state; the last call wins.
 */
#include "game/editor/EditorButtons.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Selectable.h"

namespace lh {

void EditorButtons::EnableButtons(bool isEnable) {
    for (Selectable* s : gameObject().GetComponentsInChildren<Selectable>(true)) s->interactable = isEnable;
}

}  // namespace lh
