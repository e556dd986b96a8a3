/*
 * Builds a vehicle from text, moves it to the target and caches the root's two driving interfaces.
 * The garage overload only picks the text and passes it to the other, so both share one build
 * path. Construct has to run before either.
 */
#include "game/vehicle/LevelVehicle.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/constructor/GarageModel.h"
#include "game/progress/PlayerGameModel.h"
#include "game/vehicle/ITorque.h"
#include "game/vehicle/IVehicleMaxSpeed.h"
#include "game/vehicle/PhysicsVehicleBuilder.h"
#include "game/vehicle/PlayLevelVehicle.h"

namespace lh {

void LevelVehicle::Initialize(const Transform& target) {
    // Construct accepts a null player model, so it is checked here along with its garage; the text
    // overload needs neither.
    const GarageModel* garage = _playerGameModel ? _playerGameModel->GarageModel.get() : nullptr;
    if (!garage) {
        Log::Error("Level vehicle: no garage to take the playable vehicle from");
        return;
    }
    Initialize(garage->PlayableVehicle()->VehicleAssembler, target);
}

void LevelVehicle::Initialize(const std::string& blueprintJson, const Transform& target) {
    if (!_vehicleBuilder) {
        Log::Error("Level vehicle: no vehicle builder was handed in");
        return;
    }
    _vehicle = _vehicleBuilder->BuildVehicle(blueprintJson);
    // Cleared before the null check, so a failed build keeps no pointers to the previous vehicle's
    // components.
    _torque = nullptr;
    _maxSpeed = nullptr;
    PlayLevelVehicle* vehicle = _vehicle.Get();
    if (!vehicle) return;
    vehicle->transform().SetPositionAndRotation(target.Position(), target.Rotation());
    _torque = vehicle->gameObject().GetComponent<ITorque>();
    _maxSpeed = vehicle->gameObject().GetComponent<IVehicleMaxSpeed>();
}

}  // namespace lh
