#pragma once
// Where the drawing controller is with the current touch; `toch` is never entered.
namespace lh {

enum class LineStates { empty = 0, toch = 1, draw = 2, hold = 3 };

}  // namespace lh
