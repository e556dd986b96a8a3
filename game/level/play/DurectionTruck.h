#pragma once
// Directions of the truck's move buttons.

namespace lh {

enum class DurectionTruck : int { left = 0, right = 1, up = 2, down = 3 };

}  // namespace lh
