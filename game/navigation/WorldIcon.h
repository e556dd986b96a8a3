#pragma once
// A world on the map: its open button raises OnSelect with the icon.
#include "engine/core/Event.h"
#include "game/base/LevelsWorlds.h"
#include "game/navigation/ProgressIcon.h"

namespace lh {

class WorldIcon : public ProgressIcon {
public:
    Event<WorldIcon*> OnSelect;

    LevelsWorlds World() const { return _world; }
    void SetWorld(LevelsWorlds world) { _world = world; }

protected:
    // Routes the open button (set before the icon is created).
    void Awake() override;

private:
    LevelsWorlds _world = LevelsWorlds::simple;
};

}  // namespace lh
