#pragma once
// Fades and gates a UI subtree: alpha multiplies the drawing of everything below (groups
// inside groups multiply), interactable=false keeps every pointer event from handlers in the
// subtree (its graphics still hide what is behind them), blocksRaycasts=false makes the
// subtree invisible to the pointer so what is behind receives it.
#include "engine/core/Component.h"

namespace lh {

class GameObject;

class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;

    // False when an enabled group on the object or an ancestor is not interactable.
    static bool AllowsInteraction(const GameObject& object);
};

}  // namespace lh
