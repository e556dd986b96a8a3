/*
 * Resolves the icon references afresh on each call, so a destroyed icon drops out of the next
 * result.
 */
#include "game/navigation/WorldsSceneUI.h"

#include "game/navigation/WorldIcon.h"

namespace lh {

std::vector<WorldIcon*> WorldsSceneUI::Worlds() const {
    std::vector<WorldIcon*> out;
    for (const Ref<WorldIcon>& icon : _parts.worlds)
        if (WorldIcon* i = icon.Get()) out.push_back(i);
    return out;
}

}  // namespace lh
