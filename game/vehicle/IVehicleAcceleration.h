#pragma once
// How fast a vehicle's motors ease towards the target speed (per second).

namespace lh {

class IVehicleAcceleration {
public:
    virtual ~IVehicleAcceleration() = default;
    virtual float Acceleration() const = 0;
};

}  // namespace lh
