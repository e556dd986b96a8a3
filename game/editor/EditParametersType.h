#pragma once
// What an edit button does to the selected object, one step at a time.

namespace lh {

enum class EditParametersType { incScale = 0, decScale = 1, rotate = 2 };

}  // namespace lh
