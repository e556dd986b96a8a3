#pragma once
// Suspension settings a part template may carry; it has no values yet.
#include "engine/core/Component.h"
#include "game/vehicle/IVehicleSuspensionSettings.h"

namespace lh {

class VehicleSuspensionSettings : public Component, public IVehicleSuspensionSettings {};

}  // namespace lh
