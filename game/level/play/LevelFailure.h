#pragma once
// Why a level can no longer be won, as the failure watcher sees it.
namespace lh {

enum class LevelFailure {
    none = 0,
    // The truck's or the cargo's body is lower than every static shape of the level.
    truckFell = 1,
    cargoFell = 2,
    // The truck's or the cargo's body is beyond the level's left or right edge.
    truckLeftSides = 3,
    cargoLeftSides = 4,
    // The truck lies on its roof and nothing moves any more.
    truckUpsideDown = 5,
    // The cargo lies alone at the bottom of a pit below the target.
    cargoStuck = 6,
};

}  // namespace lh
