#pragma once
// A world on the map: its open button raises OnSelect with the icon. Besides the progress of a
// closed world it shows the stars won in an open world, or "coming soon" for a world that has
// no levels yet (which never opens).
#include <utility>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/base/LevelsWorlds.h"
#include "game/navigation/ProgressIcon.h"

namespace lh {

class GameObject;
class Text;

class WorldIcon : public ProgressIcon {
public:
    // The card's own parts (set by the scene).
    struct WorldParts {
        Ref<GameObject> starsParent;
        Ref<Text> starsText;
        Ref<GameObject> comingSoon;
    };
    void SetWorldParts(WorldParts parts) { _worldParts = std::move(parts); }

    Event<WorldIcon*> OnSelect;

    LevelsWorlds World() const { return _world; }
    void SetWorld(LevelsWorlds world) { _world = world; }

    // An open world: its button works and the card shows the stars won in it.
    void ShowOpen(int worldStars);
    // A closed world: the progress towards its threshold, a disabled button.
    void ShowClosed(int stars, int threshold);
    // A world without levels: no progress, no stars, a disabled button and "coming soon".
    void ShowComingSoon();

    GameObject* StarsParent() const { return _worldParts.starsParent.Get(); }
    Text* StarsText() const { return _worldParts.starsText.Get(); }
    GameObject* ComingSoon() const { return _worldParts.comingSoon.Get(); }

protected:
    // Routes the open button (set before the icon is created).
    void Awake() override;

private:
    LevelsWorlds _world = LevelsWorlds::simple;
    WorldParts _worldParts;
};

}  // namespace lh
