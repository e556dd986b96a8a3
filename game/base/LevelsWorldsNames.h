#pragma once
// Spellings of LevelsWorlds accepted in settings files (the numbers are accepted too).
#include <initializer_list>

#include "engine/resources/FieldReader.h"
#include "game/base/LevelsWorlds.h"

namespace lh {

inline std::initializer_list<EnumName<LevelsWorlds>> LevelsWorldsNames() {
    // A static list keeps its elements alive for every caller.
    static const std::initializer_list<EnumName<LevelsWorlds>> names = {
        {"simple", LevelsWorlds::simple},
        {"underwater", LevelsWorlds::underwater},
        {"space", LevelsWorlds::space},
        {"sQuest", LevelsWorlds::sQuest},
        {"Undefined", LevelsWorlds::Undefined}};
    return names;
}

}  // namespace lh
