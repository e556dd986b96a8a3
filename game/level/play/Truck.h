#pragma once
// Where the player's vehicle is placed, and its driver: the vehicle is built at the truck's
// place when the truck starts, and the truck's own object then rides on the vehicle (so its
// collider, which collectible stars test against, goes where the vehicle goes).
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/base/Singleton.h"
#include "game/level/play/DurectionTruck.h"

namespace lh {

class FieldReader;
class LevelVehicle;

class Truck : public Singleton<Truck> {
public:
    // Target wheel speed: +MaxSpeed for left, -MaxSpeed otherwise while moving, 0 when not.
    void TruckMove(bool isMove, DurectionTruck dir);
    LevelVehicle* GetLevelVehicle() const { return _levelVehicle.Get(); }

    // Prefab fields: "baseView" (the placeholder picture, hidden at start).
    void ReadTemplate(const FieldReader& f);

protected:
    void Start() override;

private:
    Ref<GameObject> _baseView;
    Ref<LevelVehicle> _levelVehicle;
};

}  // namespace lh
