#pragma once
// The worlds levels belong to; the values are what saves and settings store.

namespace lh {

enum class LevelsWorlds : int { simple = 0, underwater = 1, space = 2, sQuest = 3, Undefined = 99 };

}  // namespace lh
