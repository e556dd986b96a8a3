#pragma once
// The level scene's handle on the player's physical vehicle: builds it from an assembly text
// at a target's place and offers its target speed and top speed to the truck.
#include <string>

#include "engine/core/Assert.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace lh {

class ITorque;
class IVehicleMaxSpeed;
class PhysicsVehicleBuilder;
class PlayerGameModel;
class PlayLevelVehicle;
class Transform;

class LevelVehicle : public Component {
public:
    // Hands in the scene's physical builder (required) and the player model (needed only for the
    // garage's vehicle); both must outlive the component.
    void Construct(PhysicsVehicleBuilder* vehicleBuilder, PlayerGameModel* playerGameModel) {
        LH_ASSERT(vehicleBuilder);
        _vehicleBuilder = vehicleBuilder;
        _playerGameModel = playerGameModel;
    }

    // Builds the player's playable vehicle (the garage's choice) at the target's place.
    void Initialize(const Transform& target);
    // Builds the vehicle of the text and puts its root at the target's world position and rotation.
    void Initialize(const std::string& blueprintJson, const Transform& target);

    // The vehicle's target speed; null before Initialize and once the vehicle is gone.
    ITorque* Torque() const { return _vehicle ? _torque : nullptr; }
    // The vehicle's top speed; null before Initialize and once the vehicle is gone.
    IVehicleMaxSpeed* MaxSpeed() const { return _vehicle ? _maxSpeed : nullptr; }
    PlayLevelVehicle* Vehicle() const { return _vehicle.Get(); }

private:
    PhysicsVehicleBuilder* _vehicleBuilder = nullptr;
    PlayerGameModel* _playerGameModel = nullptr;
    Ref<PlayLevelVehicle> _vehicle;
    ITorque* _torque = nullptr;
    IVehicleMaxSpeed* _maxSpeed = nullptr;
};

}  // namespace lh
