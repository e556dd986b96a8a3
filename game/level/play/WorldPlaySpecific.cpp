/*
 * Fills in the object's world from its prefab field, matched through the LevelsWorldsNames table.
 */
#include "game/level/play/WorldPlaySpecific.h"

#include "engine/resources/FieldReader.h"
#include "game/base/LevelsWorldsNames.h"

namespace lh {

void WorldPlaySpecific::ReadTemplate(const FieldReader& f) {
    f.Read("world", World, LevelsWorldsNames());
}

}  // namespace lh
