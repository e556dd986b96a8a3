/*
 * Fills one skin's template path and name from a settings reader.
 */
#include "game/progress/SkinSettings.h"

#include "engine/resources/FieldReader.h"

namespace lh {

void ReadFields(const FieldReader& f, SkinSettings& s) {
    f.Read("Template", s.Template);
    f.Read("SkinName", s.SkinName);
}

}  // namespace lh
