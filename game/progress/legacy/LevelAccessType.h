#pragma once
// State of a level in the older game's records.

namespace lh {

enum class LevelAccessType : int { close = 0, open = 1, done = 2 };

}  // namespace lh
