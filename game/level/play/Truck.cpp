/*
 * Has the level's vehicle built at this object's transform, then makes the object a child of that
 * vehicle. The vehicle reference kept in Start is what TruckMove drives, so moves before Start, or
 * in a level without a vehicle, do nothing.
 */
#include "game/level/play/Truck.h"

#include "engine/core/Log.h"
#include "engine/resources/FieldReader.h"
#include "game/level/play/GameController.h"
#include "game/vehicle/ITorque.h"
#include "game/vehicle/IVehicleMaxSpeed.h"
#include "game/vehicle/LevelVehicle.h"
#include "game/vehicle/PlayLevelVehicle.h"

namespace lh {

void Truck::Start() {
    if (_baseView) _baseView->SetActive(false);
    GameController* controller = GameController::instance(scene());
    LevelVehicle* levelVehicle = controller ? controller->GetLevelVehicle() : nullptr;
    if (!levelVehicle) {
        Log::Error("Truck: the level has no vehicle to build");
        return;
    }
    // Must come before the re-parenting below, which needs the vehicle this call sets up.
    levelVehicle->Initialize(transform());
    _levelVehicle = levelVehicle;
    if (PlayLevelVehicle* vehicle = levelVehicle->Vehicle())
        transform().SetParent(&vehicle->transform(), true);
}

void Truck::TruckMove(bool isMove, DurectionTruck dir) {
    LevelVehicle* v = _levelVehicle.Get();
    if (!v || !v->Torque() || !v->MaxSpeed()) return;
    const float maxSpeed = v->MaxSpeed()->MaxSpeed();
    // With a maximum of 500, left gives 500, and right, up and down all give -500.
    v->Torque()->SetTorque(isMove ? (dir == DurectionTruck::left ? maxSpeed : -maxSpeed) : 0);
}

void Truck::ReadTemplate(const FieldReader& f) {
    f.Read("baseView", _baseView);
}

}  // namespace lh
