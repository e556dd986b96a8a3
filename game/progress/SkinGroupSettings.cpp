/*
 * Fills one skin group from a settings reader, matching the part kind through a name table.
 */
#include "game/progress/SkinGroupSettings.h"

#include "engine/resources/FieldReader.h"
#include "game/constructor/PartTypeNames.h"

namespace lh {

void ReadFields(const FieldReader& f, SkinGroupSettings& s) {
    f.Read("PartType", s.PartType, PartTypeNames());
    f.Read("Skins", s.Skins);
}

}  // namespace lh
