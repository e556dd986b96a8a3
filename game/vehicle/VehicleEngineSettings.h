#pragma once
// The engine of a vehicle, carried by one of its mounted parts (usually the cabin).
#include "engine/core/Component.h"
#include "game/vehicle/IVehicleAcceleration.h"
#include "game/vehicle/IVehicleMaxSpeed.h"

namespace lh {

class FieldReader;

class VehicleEngineSettings : public Component, public IVehicleMaxSpeed, public IVehicleAcceleration {
public:
    float MaxSpeed() const override { return _maxSpeed; }
    float Acceleration() const override { return _acceleration; }
    // Reads "maxSpeed" and "acceleration" from a prefab.
    void ReadTemplate(const FieldReader& f);

private:
    float _maxSpeed = 0;
    float _acceleration = 0;
};

}  // namespace lh
