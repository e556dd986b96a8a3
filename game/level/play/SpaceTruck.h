#pragma once
// The spacecraft: the truck's engines. While the joystick is held its steering vector pushes
// the craft (thrust times the vector, shared over its bodies by mass, every physics step alike
// whatever the frame rate) and turns the engines, whose flames show for a firm push; when the
// joystick's release delay ends the craft brakes, its velocity falling linearly to zero within
// one second, the engines turned against the motion. It sits on the truck's object, which rides
// on the player's vehicle: the craft is the vehicle's body and the bodies hanging on it (the
// wheels).
#include <any>
#include <vector>

#include "engine/base/Math.h"
#include "engine/core/AncestryWatch.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/base/Singleton.h"
#include "game/level/play/DurectionTruck.h"

namespace lh {

class FieldReader;
class Rigidbody2D;
class SpaceEngine;

class SpaceTruck : public Singleton<SpaceTruck> {
public:
    // Steering vectors longer than this light the flames.
    static constexpr float FireThreshold = 0.2f;

    // Force of one push of TruckMove.
    float impulse = 10;
    // Force per unit of the steering vector (the craft's engines, tuned to its mass and the
    // world's gravity).
    float thrust = 1;
    // Linear drag given to the craft's bodies when it starts (0 keeps theirs): it bounds the
    // craft's speed and softens its fall, so a light hand can fly it. Their angular drag is
    // AngularDragPerDrag times as much, so a bump at take-off does not set it spinning.
    float drag = 0;
    static constexpr float AngularDragPerDrag = 4;
    std::vector<Ref<SpaceEngine>> engines;
    Ref<Rigidbody2D> rb;

    // One push of `impulse` in a direction.
    void TruckMove(DurectionTruck dir);
    bool Braking() const { return _braking; }

    // Prefab fields: "impulse", "thrust", "drag", "engines" (paths of SpaceEngine objects).
    void ReadTemplate(const FieldReader& f);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnStartControll(const std::any&);
    void OnUpdateControll(const std::any& value);
    void OnStopControll(const std::any&);
    Routine Brake();
    void Push(Vec2 force);
    void Fire(bool on);
    void Turn(Vec2 direction);
    // The craft's bodies: the truck's own and those below it on active objects, in the order
    // the hierarchy lists them. The ones below are looked up again only after the scene's
    // objects or components changed; the craft is pushed every frame the stick is held.
    const std::vector<Rigidbody2D*>& CraftBodies();

    std::vector<Rigidbody2D*> _craft;   // every body below the truck's, active or not
    std::vector<Rigidbody2D*> _active;  // what CraftBodies returns
    const Rigidbody2D* _craftOf = nullptr;
    AncestryWatch _craftWatch;
    bool _subscribed = false;
    bool _braking = false;
};

}  // namespace lh
