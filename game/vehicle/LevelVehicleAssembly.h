#pragma once
// The root part of a physical vehicle: its rigid body and centre of mass, the wheel joints the
// build adds for the mounted wheels, the engine values collected from the mounted parts, and
// the easing of the wheel motors towards the target speed the driver sets.
#include <vector>

#include "engine/core/Ref.h"
#include "game/constructor/PhysicsVehiclePart.h"
#include "game/vehicle/ITorque.h"
#include "game/vehicle/IVehicleMaxSpeed.h"

namespace lh {

class Rigidbody2D;
class WheelJoint2D;

class LevelVehicleAssembly : public PhysicsVehiclePart, public ITorque, public IVehicleMaxSpeed {
public:
    // Wheel joints hang this far below the root's origin.
    static constexpr float kWheelAnchorY = -1.5f;

    float Torque() const override { return _torque; }
    void SetTorque(float torque) override { _torque = torque; }
    float MaxSpeed() const override { return _maxSpeed; }
    float Acceleration() const { return _acceleration; }
    // The motor speed the wheels run at now.
    float CurrentSpeed() const { return _curSpeed; }
    // One joint per mounted wheel, in socket order.
    const std::vector<Ref<WheelJoint2D>>& WheelColliders() const { return _wheelColliders; }

    // Collects the engine values and adds a motorised wheel joint for every mounted wheel.
    void PostAssemblyInitialize() override;
    // Reads the part fields and "centerOfMass" from a prefab.
    void ReadTemplate(const FieldReader& f) override;

    // One easing step of the motors over `deltaTime` seconds.
    void StepMotors(float deltaTime);

protected:
    void Awake() override;
    void Update() override;

private:
    // Adds the joint of the wheel hanging by this connector.
    void AddWheelJoint(const VehiclePartConnector& connector);

    Ref<GameObject> _centerOfMass;
    Ref<Rigidbody2D> _rigidbody;
    float _torque = 0;
    std::vector<Ref<WheelJoint2D>> _wheelColliders;
    float _maxSpeed = 0;
    float _acceleration = 0;
    float _curSpeed = 0;
};

}  // namespace lh
