#pragma once
// Surface and traction values of a wheel.

namespace lh {

class IVehicleWheelsSettings {
public:
    virtual ~IVehicleWheelsSettings() = default;
    virtual float Friction() const = 0;
    virtual float Bounciness() const = 0;
    // Scale of the traction force the drive controller pushes the touching wheel with.
    virtual float AntiSlipPower() const = 0;
};

}  // namespace lh
