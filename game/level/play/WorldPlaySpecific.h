#pragma once
// Marks a scene object that belongs to one world; the level controller shows it only there.
#include "game/base/LevelsWorlds.h"

#include "engine/core/Component.h"

namespace lh {

class FieldReader;

class WorldPlaySpecific : public Component {
public:
    LevelsWorlds World = LevelsWorlds::simple;

    // Prefab fields: "world".
    void ReadTemplate(const FieldReader& f);
};

}  // namespace lh
