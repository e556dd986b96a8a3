#pragma once
// Marks the root of a drivable physical vehicle.

namespace lh {

class IPlayLevelVehicle {
public:
    virtual ~IPlayLevelVehicle() = default;
};

}  // namespace lh
