#pragma once
// The kind of an object kept in a level snapshot.
#include <cstdint>

namespace lh {

enum class GOType : uint8_t {
    // A line drawn by the player.
    line = 0,
    // A movable level object.
    figure = 1,
    truck = 2,
    cargo = 3,
    // A collectable star.
    star = 4,
};

}  // namespace lh
