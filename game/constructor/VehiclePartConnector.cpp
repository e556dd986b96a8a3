/*
 * Gives the point from which socket distance and mounting offset are measured.
 */
#include "game/constructor/VehiclePartConnector.h"

#include "engine/core/GameObject.h"

namespace lh {

Vec3 VehiclePartConnector::Position() const {
    return transform().Position();
}

}  // namespace lh
