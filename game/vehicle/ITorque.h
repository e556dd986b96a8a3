#pragma once
// The target wheel speed a driver sets on a vehicle.

namespace lh {

class ITorque {
public:
    virtual ~ITorque() = default;
    // Target motor speed (degrees per second); positive drives towards -x.
    virtual float Torque() const = 0;
    virtual void SetTorque(float torque) = 0;
};

}  // namespace lh
