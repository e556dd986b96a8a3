/*
 * Reads a level file into a GameLevel, telling a file that cannot be read from one that lacks a
 * valid shape list.
 */
#include "game/level/GameLevel.h"

#include "engine/base/Str.h"
#include "engine/core/Log.h"
#include "engine/resources/FieldReader.h"
#include "engine/resources/Settings.h"

namespace lh {

bool GameLevel::Load(Resources& resources, std::string_view path, GameLevel& out) {
    GameLevel level;
    bool hasShapes = false;
    const bool read = ReadSettingsFile(
        resources, path, [&](const FieldReader& f) { hasShapes = f.Read("levelShapes", level.levelShapes); });
    if (!read) return false;
    if (!hasShapes) {
        Log::Error(Cat("Level ", path, " is not a level: it has no valid levelShapes list"));
        return false;
    }
    // The caller's level is replaced only after both checks, so a failed load leaves it as it was.
    out = std::move(level);
    return true;
}

void ReadFields(const FieldReader& f, GameLevel& s) {
    f.Read("levelShapes", s.levelShapes);
}

}  // namespace lh
