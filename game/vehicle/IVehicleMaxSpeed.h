#pragma once
// A vehicle's top speed, in motor degrees per second.

namespace lh {

class IVehicleMaxSpeed {
public:
    virtual ~IVehicleMaxSpeed() = default;
    virtual float MaxSpeed() const = 0;
};

}  // namespace lh
