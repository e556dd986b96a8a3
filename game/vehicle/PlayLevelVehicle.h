#pragma once
// Marker on the physical root template; the build returns it and callers reach the root's
// other components through its object.
#include "engine/core/Component.h"
#include "game/vehicle/IPlayLevelVehicle.h"

namespace lh {

class PlayLevelVehicle : public Component, public IPlayLevelVehicle {};

}  // namespace lh
