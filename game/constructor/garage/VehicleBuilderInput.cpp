/*
 * Turns a press at a world point into a pick: the UI is asked first, then the physics world gives
 * the colliders at the point, and the topmost one with an input sensor gets the press. From there
 * the sensor follows the drag and release through the input system it is handed.
 */
#include "game/constructor/garage/VehicleBuilderInput.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Renderable.h"
#include "engine/ui/EventSystem.h"
#include "game/constructor/garage/GameInputSystem.h"
#include "game/constructor/garage/IInputSensor.h"

namespace lh {
namespace {
// The radius of the point test (a ray of no length does not hit a shape it starts inside).
constexpr float kPointRadius = 0.01f;
}  // namespace

VehicleBuilderInput::VehicleBuilderInput(GameInputSystem& gameInputSystem, Scene& scene)
    : _gameInputSystem(gameInputSystem), _scene(scene) {}

VehicleBuilderInput::~VehicleBuilderInput() {
    Dispose();
}

void VehicleBuilderInput::Initialize() {
    if (_following) return;
    _gameInputSystem.OnInputDown().Add(this, &VehicleBuilderInput::InputDown);
    _following = true;
}

void VehicleBuilderInput::Dispose() {
    if (!_following) return;
    _gameInputSystem.OnInputDown().Remove(this, &VehicleBuilderInput::InputDown);
    _following = false;
}

void VehicleBuilderInput::InputDown(Vec2 point) {
    // The UI test uses the mouse position on the screen, while `point` is in world units.
    if (EventSystem* events = _scene.FindSystem<EventSystem>();
        events && events->Raycast(_scene.engine().input().MousePosition()))
        return;
    PhysicsWorld* world = _scene.FindSystem<PhysicsWorld>();
    if (!world) return;
    // Dragging moves parts through their transforms, so the colliders are brought up to date
    // before the query; otherwise a part could be missed where it is now drawn.
    world->SyncTransforms();
    std::vector<Collider2D*> hits;
    world->OverlapCircle(point, kPointRadius, hits);
    // Of overlapping parts (a wheel over its frame) the one drawn on top is picked up.
    IInputSensor* picked = nullptr;
    int pickedOrder = std::numeric_limits<int>::min();
    for (Collider2D* hit : hits) {
        auto* sensor = hit->gameObject().GetComponent<IInputSensor>();
        if (!sensor) continue;
        // A part ranks by its highest renderer: a wheel with orders 3 and 5 beats a frame with 4.
        int order = std::numeric_limits<int>::min();
        for (const Renderable* r : hit->gameObject().GetComponentsInChildren<Renderable>())
            order = std::max(order, r->sortingOrder);
        // The `!picked` test lets a sensor without renderers, whose order stays at the minimum,
        // still be picked. On equal orders the earlier hit stays.
        if (!picked || order > pickedOrder) {
            picked = sensor;
            pickedOrder = order;
        }
    }
    if (picked) picked->OnInputDown(point, &_gameInputSystem);
}

}  // namespace lh
