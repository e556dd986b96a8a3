#pragma once
// Settings asset of the vehicle constructor: the catalogue panels and the blueprint prices.
#include <vector>

#include "game/constructor/BluePrintSettings.h"
#include "game/constructor/ContentUISettings.h"

namespace lh {

class FieldReader;

struct VehicleConstructorSettings {
    // The first entry is the catalogue.
    std::vector<ContentUISettings> Contents;
    lh::BluePrintSettings BluePrintSettings;
};

// Reads the fields of a settings file (keys named like the fields).
void ReadFields(const FieldReader& f, VehicleConstructorSettings& s);

}  // namespace lh
