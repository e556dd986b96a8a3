/*
 * Works in two phases on the root of a vehicle. After the parts are mounted,
 * PostAssemblyInitialize walks the sockets once, takes over the engine values and creates the
 * wheel joints. From then on each update eases one shared speed towards the driver's target and
 * writes it to all the joints.
 */
#include "game/vehicle/LevelVehicleAssembly.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/WheelJoint2D.h"
#include "engine/resources/FieldReader.h"
#include "game/constructor/IPartSocketsSystem.h"
#include "game/constructor/VehiclePartConnector.h"
#include "game/constructor/VehiclePartSocket.h"
#include "game/vehicle/IVehicleAcceleration.h"

namespace lh {
namespace {

// Among the mounted parts, in socket order, the first whose object carries an I.
template <class I>
I* FindOnMountedParts(const std::vector<VehiclePartSocket*>& sockets) {
    // Empty sockets and connectors without an owner are passed over. When two parts carry an I,
    // the earlier socket wins; values are not added up.
    for (VehiclePartSocket* socket : sockets) {
        VehiclePartConnector* connector = socket->Connector();
        GameObject* owner = connector ? connector->Owner.Get() : nullptr;
        if (!owner) continue;
        if (I* found = owner->GetComponent<I>()) return found;
    }
    return nullptr;
}

}  // namespace

void LevelVehicleAssembly::ReadTemplate(const FieldReader& f) {
    PhysicsVehiclePart::ReadTemplate(f);
    f.Read("centerOfMass", _centerOfMass);
}

void LevelVehicleAssembly::Awake() {
    PhysicsVehiclePart::Awake();
    _rigidbody = GetComponent<Rigidbody2D>();
    _wheelColliders.clear();
    // Without a centre marker the body keeps the centre it already has.
    if (Rigidbody2D* body = _rigidbody.Get(); body && _centerOfMass)
        body->SetCenterOfMass(_centerOfMass->transform().LocalPosition().xy());
}

void LevelVehicleAssembly::PostAssemblyInitialize() {
    auto* registry = GetComponent<IPartSocketsSystem>();
    Initialize(registry);
    if (!registry) return;
    const std::vector<VehiclePartSocket*> sockets = registry->GetAllPartSockets();
    const IVehicleMaxSpeed* maxSpeed = FindOnMountedParts<IVehicleMaxSpeed>(sockets);
    // A vehicle without an engine still builds. Its top speed is then 0, and an acceleration of 0
    // makes the easing factor 0, so the motor speed never changes.
    _maxSpeed = maxSpeed ? maxSpeed->MaxSpeed() : 0;
    const IVehicleAcceleration* acceleration = FindOnMountedParts<IVehicleAcceleration>(sockets);
    _acceleration = acceleration ? acceleration->Acceleration() : 0;
    for (VehiclePartSocket* socket : sockets) {
        VehiclePartConnector* connector = socket->Connector();
        if (connector && connector->PartType == PartType::Wheel) AddWheelJoint(*connector);
    }
}

void LevelVehicleAssembly::AddWheelJoint(const VehiclePartConnector& connector) {
    GameObject* wheel = connector.Owner.Get();
    auto* wheelBody = wheel ? wheel->GetComponent<Rigidbody2D>() : nullptr;
    WheelJoint2DDef def;
    def.connectedBody = wheelBody;
    // The x offset is a plain world difference, which equals a root-local offset only while the
    // root is unrotated and unscaled, so joints have to be made before the vehicle is turned to
    // its start rotation. With the root at x 2 and the connector at x 3.2, the anchor is (1.2,
    // -1.5).
    def.anchor = {connector.Position().x - transform().Position().x, kWheelAnchorY};
    // The wheel-side anchor is the same world point seen from the wheel, as it stands now.
    if (wheel)
        def.connectedAnchor =
            wheel->transform().InverseTransformPoint(transform().TransformPoint(def.anchor));
    def.useMotor = true;
    _wheelColliders.emplace_back(gameObject().AddComponent<WheelJoint2D>(def));
}

void LevelVehicleAssembly::Update() {
    StepMotors(time().DeltaTime());
}

void LevelVehicleAssembly::StepMotors(float deltaTime) {
    // With acceleration 5 and a step of 0.02 s, t is 0.1: towards a target of 1000 the speed goes
    // 0, 100, 190. The clamp matters on long frames: 0.5 s would give 2.5 and overshoot, but 1
    // lands exactly on the target.
    const float t = std::clamp(deltaTime * _acceleration, 0.0f, 1.0f);
    _curSpeed += (_torque - _curSpeed) * t;
    for (const Ref<WheelJoint2D>& joint : _wheelColliders) {
        // The joint keeps its own torque limit.
        if (joint) joint->SetMotorSpeed(_curSpeed);
    }
}

}  // namespace lh
