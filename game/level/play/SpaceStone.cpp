/*
 * Turns by a fixed step per Update, not scaled by time; Start sets the step.
 */
#include "game/level/play/SpaceStone.h"

#include "engine/core/Transform.h"

namespace lh {

void SpaceStone::Start() {
    rightTurn = 1;
}

void SpaceStone::Update() {
    transform().SetRotation(transform().Rotation() + rightTurn);
}

}  // namespace lh
