#pragma once
// The gravity of the level it is part of: sets the scene's physics gravity when it starts
// (the space levels carry a weaker one).
#include "engine/base/Math.h"
#include "engine/core/Component.h"

namespace lh {

class FieldReader;

class LevelGravity : public Component {
public:
    Vec2 gravity{0, -9.81f};

    // Prefab fields: "gravity" ([x, y], units per second squared).
    void ReadTemplate(const FieldReader& f);

protected:
    void Awake() override;
};

}  // namespace lh
