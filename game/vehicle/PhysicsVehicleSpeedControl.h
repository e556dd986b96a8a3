#pragma once
// Drive controller on a physical vehicle's root: every physics step it pushes the touching
// wheels with a small clamped force from the difference between the wanted and the measured
// ground speed, and keeps touching wheels from hanging too far below their sockets.
#include <vector>

#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace lh {

class FieldReader;
class ITorque;
class LevelVehicleAssembly;
class PhysicsWorld;
class Rigidbody2D;

class PhysicsVehicleSpeedControl : public Component {
public:
    // Converts the target wheel speed into a ground speed.
    static constexpr float Torque2Speed = 0.01f;

    // One driven wheel.
    struct WheelsData {
        Ref<Rigidbody2D> body;
        // The socket the wheel hangs on.
        Ref<GameObject> anchor;
        float AntiSlipPower = 0;
    };

    // Reads "levelVehicleAssembly", "pFactor", "dFactor" and "maxSuspensionTravel" from a prefab.
    void ReadTemplate(const FieldReader& f);
    const std::vector<WheelsData>& Wheels() const { return _wheelsData; }

    // The traction force of one step of `deltaTime` seconds, in [-1, 1]; updates the memory
    // of the last position and speed.
    float NormalizedAntiSlipForce(float deltaTime);
    // Pushes every touching wheel towards -x by its AntiSlipPower times the force.
    void UpdateForce(float force);
    // Moves a touching wheel back up when it hangs further below its socket than allowed.
    void ConstraintSuspensionTravel();

protected:
    // The first update after the build: collects the wheels and the start position.
    void Start() override;
    void FixedUpdate() override;

private:
    bool HasContact(const Rigidbody2D& body);

    Ref<LevelVehicleAssembly> _levelVehicleAssembly;
    float _pFactor = 0.1f;
    float _dFactor = 0.01f;
    float _maxSuspensionTravel = 0.1f;
    std::vector<WheelsData> _wheelsData;
    ITorque* _torque = nullptr;
    // The scene's world, which outlives the scene's components.
    PhysicsWorld* _physics = nullptr;
    Vec3 _lastPosition;
    float _lastSpeed = 0;
};

}  // namespace lh
