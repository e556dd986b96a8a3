#pragma once
// The part component of the garage's root body; it behaves as any other part.
#include "game/constructor/VehiclePart.h"

namespace lh {

class ConstructorVehicle : public VehiclePart {};

}  // namespace lh
