/*
 * Matches the text exactly against each world's name or decimal number; with no match, returns
 * false and leaves `out` unchanged.
 */
#include "app/WorldOption.h"

#include "game/base/LevelsWorldsNames.h"

namespace lh {

bool ParseWorldOption(const std::string& text, LevelsWorlds& out) {
    for (const auto& n : LevelsWorldsNames())
        if (text == n.name || text == std::to_string(static_cast<int>(n.value))) {
            out = n.value;
            return true;
        }
    return false;
}

}  // namespace lh
