#pragma once
// What one level icon of the slider shows.
namespace lh {

struct LevelIconUIModel {
    // Level number within the world, from 1.
    int LevelNumber = 0;
    bool IsUnlocked = false;
    // Best stars of a solved level.
    int StarsCount = 0;
    bool IsSolved = false;
};

}  // namespace lh
