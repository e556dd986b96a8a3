#pragma once
// A rotating stone: turns 1 degree counter-clockwise every frame.
#include "engine/core/Component.h"

namespace lh {

class SpaceStone : public Component {
public:
    // The turn of one frame, degrees about z.
    float rightTurn = 0;

protected:
    void Start() override;
    void Update() override;
};

}  // namespace lh
