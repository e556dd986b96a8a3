/*
 * Each physics step measures how fast the root really moved, compares that with the driver's
 * target and turns the gap into one force shared by all wheels. The push and the suspension limit
 * then act only on wheels that touch something. Start copies the wheel list from the assembly's
 * joints once, so the joints must exist by then; wheels added later are not driven.
 */
#include "game/vehicle/PhysicsVehicleSpeedControl.h"

#include <algorithm>

#include "engine/base/Str.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/WheelJoint2D.h"
#include "engine/resources/FieldReader.h"
#include "game/vehicle/IVehicleWheelsSettings.h"
#include "game/vehicle/LevelVehicleAssembly.h"

namespace lh {
namespace {

constexpr size_t kInitialWheelCapacity = 4;

}  // namespace

void PhysicsVehicleSpeedControl::ReadTemplate(const FieldReader& f) {
    f.Read("levelVehicleAssembly", _levelVehicleAssembly);
    f.Read("pFactor", _pFactor);
    f.Read("dFactor", _dFactor);
    f.Read("maxSuspensionTravel", _maxSuspensionTravel);
}

void PhysicsVehicleSpeedControl::Start() {
    _physics = &scene().System<PhysicsWorld>();
    LevelVehicleAssembly* assembly = _levelVehicleAssembly.Get();
    // The assembly itself is the source of the target speed. Without one the target counts as 0
    // and the wheel list stays empty.
    _torque = assembly;
    _wheelsData.clear();
    _wheelsData.reserve(kInitialWheelCapacity);
    if (assembly) {
        for (const Ref<WheelJoint2D>& joint : assembly->WheelColliders()) {
            Rigidbody2D* body = joint ? joint->ConnectedBody() : nullptr;
            if (!body) continue;
            // Mounting makes the socket the wheel's parent, so the parent serves as the anchor for
            // the travel limit. A wheel without a parent is still driven but not limited.
            Transform* parent = body->transform().Parent();
            auto* settings = body->gameObject().GetComponent<IVehicleWheelsSettings>();
            if (!settings)
                Log::Error(Cat("Vehicle wheel '", body->gameObject().Name(),
                               "' has no wheel settings; it gets no traction"));
            // A wheel without settings is kept with power 0: it gets no push, yet its suspension
            // travel is still limited.
            _wheelsData.push_back({body, parent ? &parent->gameObject() : nullptr,
                                   settings ? settings->AntiSlipPower() : 0.0f});
        }
    }
    // Taken after the vehicle has been put in its start place; otherwise the first step would
    // measure that move as a huge speed.
    _lastPosition = transform().Position();
}

void PhysicsVehicleSpeedControl::FixedUpdate() {
    const float force = NormalizedAntiSlipForce(time().FixedDeltaTime());
    UpdateForce(force);
    ConstraintSuspensionTravel();
}

float PhysicsVehicleSpeedControl::NormalizedAntiSlipForce(float deltaTime) {
    const Vec3 p = transform().Position();
    // The step length must be above zero, as it divides here and again in the speed change below.
    const Vec3 velocity = (p - _lastPosition) * (1.0f / deltaTime);
    _lastPosition = p;
    // Positive targets drive towards -x, so the sign is flipped to make both speeds comparable.
    const float speed = -velocity.x;
    const float target = (_torque ? _torque->Torque() : 0.0f) * Torque2Speed;
    // With the default factors, a target of 1000 becomes 10. Moving from x 0 to -0.08 in 0.02 s is
    // a speed of 4; if the last speed was also 4, the second term is 0 and f is 0.6. A target of
    // 2000 from standstill gives 2, which is clamped to 1.
    const float f = (target - speed) * _pFactor + (speed - _lastSpeed) / deltaTime * _dFactor;
    _lastSpeed = speed;
    return std::clamp(f, -1.0f, 1.0f);
}

bool PhysicsVehicleSpeedControl::HasContact(const Rigidbody2D& body) {
    return _physics->HasContacts(&body);
}

void PhysicsVehicleSpeedControl::UpdateForce(float force) {
    for (const WheelsData& wheel : _wheelsData) {
        Rigidbody2D* body = wheel.body.Get();
        // A wheel in the air is not pushed. The direction is the world's x axis whatever the
        // slope, and a negative force pushes towards +x.
        if (body && HasContact(*body)) body->AddForce(Vec2{-1, 0} * (wheel.AntiSlipPower * force));
    }
}

void PhysicsVehicleSpeedControl::ConstraintSuspensionTravel() {
    for (const WheelsData& wheel : _wheelsData) {
        Rigidbody2D* body = wheel.body.Get();
        GameObject* anchor = wheel.anchor.Get();
        if (!body || !anchor || !HasContact(*body)) continue;
        const Vec2 up = anchor->transform().Up();
        const Vec2 a = anchor->transform().Position().xy();
        const Vec2 w = body->Position();
        // The distance from wheel to socket measured along the socket's up direction, positive
        // when the wheel is below. With up (0, 1), the socket at y 2 and the wheel at 1.85, the
        // drop is 0.15; a limit of 0.1 then moves the wheel to y 1.9, directly under the socket.
        const float drop = up.x * (a.x - w.x) + up.y * (a.y - w.y);
        if (drop > _maxSuspensionTravel) body->MovePosition(a - up * _maxSuspensionTravel);
    }
}

}  // namespace lh
