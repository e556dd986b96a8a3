#pragma once
// A level snapshot: the saved objects in order and the level's star counter, and its text form
// (a little-endian byte record, Base64-encoded). The text is read strictly: a text that is not
// Base64, is cut short, has bytes left over, names an unknown kind, holds a count larger than
// the bytes that follow, a non-finite number or a line without points is refused whole.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/drawing/SaveGameObject.h"

namespace lh {

struct SavedLevelData {
    std::vector<SaveGameObject> playObjects;
    int32_t starsCount = 0;

    // The snapshot text: every field but the handles.
    std::string Encode() const;
    // The snapshot a text holds (handles empty); none when the text is refused.
    static std::optional<SavedLevelData> Decode(std::string_view text);
};

}  // namespace lh
