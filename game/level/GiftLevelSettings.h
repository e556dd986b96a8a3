#pragma once
// One gifted level of a world: its number and the gift template it carries.
#include <string>

namespace lh {

class FieldReader;

struct GiftLevelSettings {
    // Level number within the world.
    int LevelNumber = 0;
    // Resource path of the gift's template ("settings/gifts/Coins100"); the level scene makes
    // its own gift from it, so nothing of one scene stays on the shared settings.
    std::string LevelGiftPrefab;
};

// Reads the fields of a settings file (keys named like the fields).
void ReadFields(const FieldReader& f, GiftLevelSettings& s);

}  // namespace lh
