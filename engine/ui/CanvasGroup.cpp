/*
 * Decides whether an object takes interaction by climbing to the root; an interactable group
 * cannot lift an ancestor's ban.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"

namespace lh {

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
    for (const Transform* t = &object.transform(); t; t = t->Parent())
        for (CanvasGroup* g : t->gameObject().GetComponents<CanvasGroup>())
            if (g->IsActiveAndEnabled() && !g->interactable) return false;
    return true;
}

}  // namespace lh
