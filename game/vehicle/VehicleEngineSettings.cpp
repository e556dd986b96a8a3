/*
 * Fills the engine's two figures from a prefab; both start at 0.
 */
#include "game/vehicle/VehicleEngineSettings.h"

#include "engine/resources/FieldReader.h"

namespace lh {

void VehicleEngineSettings::ReadTemplate(const FieldReader& f) {
    f.Read("maxSpeed", _maxSpeed);
    f.Read("acceleration", _acceleration);
}

}  // namespace lh
