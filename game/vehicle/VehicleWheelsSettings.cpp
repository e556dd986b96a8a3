/*
 * Fills a wheel template's three values from a prefab; each of them starts at 0.
 */
#include "game/vehicle/VehicleWheelsSettings.h"

#include "engine/resources/FieldReader.h"

namespace lh {

void VehicleWheelsSettings::ReadTemplate(const FieldReader& f) {
    f.Read("friction", _friction);
    f.Read("bounciness", _bounciness);
    f.Read("antiSlipPower", _antiSlipPower);
}

}  // namespace lh
