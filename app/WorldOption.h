#pragma once
// The --world value of the subcommands: a world's name (simple, underwater, space, sQuest) or
// its number.
#include <string>

#include "game/base/LevelsWorlds.h"

namespace lh {

bool ParseWorldOption(const std::string& text, LevelsWorlds& out);

}  // namespace lh
