#pragma once
// The values of a wheel template. Friction and bounciness are those of the wheel collider's
// material (the template keeps both equal); at run time only AntiSlipPower is read.
#include "engine/core/Component.h"
#include "game/vehicle/IVehicleWheelsSettings.h"

namespace lh {

class FieldReader;

class VehicleWheelsSettings : public Component, public IVehicleWheelsSettings {
public:
    float Friction() const override { return _friction; }
    float Bounciness() const override { return _bounciness; }
    float AntiSlipPower() const override { return _antiSlipPower; }
    // Reads "friction", "bounciness" and "antiSlipPower" from a prefab.
    void ReadTemplate(const FieldReader& f);

private:
    float _friction = 0;
    float _bounciness = 0;
    float _antiSlipPower = 0;
};

}  // namespace lh
