#pragma once
// Marks the part templates of the physical build; it behaves as any other part.
#include "game/constructor/VehiclePart.h"

namespace lh {

class PhysicsVehiclePart : public VehiclePart {};

}  // namespace lh
