/*
 * Loads one catalogue group, its items included.
 */
#include "game/constructor/ContentGroupUISettings.h"

#include "engine/resources/FieldReader.h"
#include "game/constructor/PartTypeNames.h"

namespace lh {

void ReadFields(const FieldReader& f, ContentGroupUISettings& s) {
    f.Read("Name", s.Name);
    f.Read("Description", s.Description);
    // Unlike the other fields, the kind needs a table of names to be read.
    f.Read("PartType", s.PartType, PartTypeNames());
    f.Read("Items", s.Items);
    f.Read("IsToggleMode", s.IsToggleMode);
}

}  // namespace lh
