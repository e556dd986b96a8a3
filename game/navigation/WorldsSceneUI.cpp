#include "game/navigation/WorldsSceneUI.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/navigation/WorldIcon.h"

namespace lh {

void WorldsSceneUI::SetParts(const Parts& parts) {
    _worlds.assign(parts.worlds.begin(), parts.worlds.end());
    _buttonBack = parts.buttonBack;
    _coins = parts.coins;
    _stars = parts.stars;
}

std::vector<WorldIcon*> WorldsSceneUI::Worlds() const {
    std::vector<WorldIcon*> out;
    for (const Ref<WorldIcon>& icon : _worlds)
        if (WorldIcon* i = icon.Get()) out.push_back(i);
    return out;
}

}  // namespace lh
