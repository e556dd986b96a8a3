#pragma once
// One template level of a world: its number and the template it is built from.
#include <string>

namespace lh {

class FieldReader;

struct GameLevelSettings {
    // The level's number within its world.
    int LevelNumber = 0;
    // Resource path of the level's template; its root carries the PlayLevel component.
    std::string LevelPrefab;
};

// Reads the fields of a settings file (keys named like the fields).
void ReadFields(const FieldReader& f, GameLevelSettings& s);

}  // namespace lh
