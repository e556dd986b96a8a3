/*
 * Fills the catalogue panels and the blueprint prices from one reader, panels first.
 */
#include "game/constructor/VehicleConstructorSettings.h"

#include "engine/resources/FieldReader.h"

namespace lh {

void ReadFields(const FieldReader& f, VehicleConstructorSettings& s) {
    f.Read("Contents", s.Contents);
    f.Read("BluePrintSettings", s.BluePrintSettings);
}

}  // namespace lh
